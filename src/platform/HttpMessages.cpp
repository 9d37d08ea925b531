/*
 * Looks up reply headers by lower-casing the name asked for, as the stored names are.
 */
#include "platform/HttpMessages.h"

#include "base/Utf8.h"

namespace Com::Brenmoor {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(Utf8::ToLower(name));
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Com::Brenmoor
