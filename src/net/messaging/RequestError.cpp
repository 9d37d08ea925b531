/*
 * Defines the shared errors, each pairing a fixed code with a default text, and the helpers that
 * build a free-form error and print any of them.
 */
#include "net/messaging/RequestError.h"

#include "base/Format.h"

namespace Com::Brenmoor {

const RequestError RequestError::InvalidParams{101, "Invalid params"};
const RequestError RequestError::CommandNotFound{102, "Command not found"};
const RequestError RequestError::RequiresLogin{103, "Requires login"};
const RequestError RequestError::UsernameTaken{104, "Username taken"};
const RequestError RequestError::InvalidLogin{105, "Invalid login"};
const RequestError RequestError::AccountBanned{106, "Account banned"};
const RequestError RequestError::RequestTimeout{400, "Request Timeout"};
const RequestError RequestError::ServerError{500, "Server Error"};
const RequestError RequestError::ConnectionError{501, "Connection error"};

// Errors made here share code 100, so only the text tells one from another.
RequestError RequestError::Generic(std::string message) {
    constexpr int GenericCode = 100;
    return {GenericCode, std::move(message)};
}

std::string RequestError::ToString() const {
    // A missing description prints as an empty text.
    return Format("[RequestError code:{0} description:{1}]", code, description.value_or(""));
}

} // namespace Com::Brenmoor
