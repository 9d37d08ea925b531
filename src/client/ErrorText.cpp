/*
 * Turns a request error into the text that the player reads. ErrorTextOf looks for the error in a
 * fixed table of known ones, built on first use, and falls back to the error's own words, or to a
 * text with its code when it has none. No error gives no text, which callers can take as success.
 */
#include "client/ErrorText.h"

#include "base/Culture.h"
#include "base/Strings.h"
#include "client/web/ApiClient.h"
#include "ui/text/TranslationConsts.h"

#include <array>

namespace Com::Brenmoor::Talvane {
namespace {

/// An error that the client or its servers word in English, and the text that the player reads for it instead. The
/// error itself keeps its words, for the log and for whoever compares it.
struct KnownError {
    int code;
    // A view and not a copy, so the string behind it must last as long as the table, which is the
    // rest of the program.
    std::string_view description;
    const char* text;
};

const std::array<KnownError, 11>& KnownErrors() {
    using namespace TranslationConsts;
    // Built once, at the first call, and shared after that; the language makes this initialization
    // happen once even across threads.
    static const auto known = [] {
        const auto of = [](const RequestError& error, const char* text) {
            return KnownError{error.code, *error.description, text};
        };
        // The array's size follows from its entries, so adding one means changing the 11 in the
        // return type too, or the code does not compile.
        return std::array{
            of(RequestError::InvalidParams, Error_InvalidParams),
            of(RequestError::CommandNotFound, Error_CommandNotFound),
            of(RequestError::RequiresLogin, Error_RequiresLogin),
            of(RequestError::UsernameTaken, Error_UsernameTaken),
            of(RequestError::InvalidLogin, Error_InvalidLogin),
            of(RequestError::AccountBanned, Error_AccountBanned),
            of(RequestError::RequestTimeout, Error_RequestTimeout),
            of(RequestError::ServerError, Error_ServerError),
            of(RequestError::ConnectionError, Error_ConnectionError),
            KnownError{ApiClient::InvalidSessionCode, ApiClient::InvalidSessionDescription, Error_InvalidSession},
            KnownError{RequestError::Generic("").code, NoAuthCodeDescription, AuthFlow_NoAuthCode},
        };
    }();
    return known;
}

} // namespace

ErrorText ErrorTextOf(const OptionalError& error) {
    if (!error) {
        return std::nullopt;
    }
    if (Strings::IsNullOrEmpty(error->description)) {
        // The doubled braces stand for single ones in the result, so code 7 gives
        // {T:Error_Code|a:7}.
        return DisplayFormat("{{T:Error_Code|a:{0}}}", error->code);
    }
    for (const KnownError& known : KnownErrors()) {
        // Both must match: an error with a known code but other words falls through and keeps its
        // own description.
        if (known.code == error->code && known.description == *error->description) {
            return known.text;
        }
    }
    return *error->description;
}

} // namespace Com::Brenmoor::Talvane
