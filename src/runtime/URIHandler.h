#pragma once

#include "base/Event.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Follows the links of rich text and buttons: "external/ADDRESS" opens in the browser, and "internal/PATH" goes to
/// whoever listens. Any other link is ignored. Main thread only.
class URIHandler {
public:
    static inline Event<const std::string&> OnInternalURI;

    static void Handle(std::string_view uri);
};

} // namespace Com::Brenmoor::Talvane
