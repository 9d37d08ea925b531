#include "runtime/URIHandler.h"

#include "platform/Url.h"
#include "platform/UrlOpener.h"

namespace Com::Brenmoor::Talvane {

void URIHandler::Handle(std::string_view uri) {
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos) {
        return;
    }
    const std::string_view kind = uri.substr(0, slash);
    const std::string rest(uri.substr(slash + 1));
    // Links come from servers and other players, so they may start nothing but the browser.
    if (kind == "external" && IsWebUrl(rest)) {
        UrlOpener::Open(rest);
    } else if (kind == "internal") {
        OnInternalURI(rest);
    }
}

} // namespace Com::Brenmoor::Talvane
