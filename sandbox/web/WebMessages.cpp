/*
 * Wraps a message as a JSON response, leaving the status at its default of 200.
 */
#include "sandbox/web/WebMessages.h"

#include "net/web/JsonData.h"

namespace Com::Brenmoor::Talvane::Sandbox {

WebResponse WebResponse::Json(const MessageDictionary& object) {
    return {.contentType = "application/json", .body = JsonData::Serlialize(object)};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
