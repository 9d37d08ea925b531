#pragma once

#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// What stands before the first colon, in lower case. Empty if there is no colon, or if the address holds a control
/// character, which no well-formed one does.
std::string UrlScheme(std::string_view url);

/// Whether the scheme is http or https.
bool IsWebUrl(std::string_view url);

} // namespace Com::Brenmoor
