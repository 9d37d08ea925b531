/*
 * Cuts the scheme from an address and recognises web addresses by it.
 */
#include "platform/Url.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cctype>

namespace Com::Brenmoor {

std::string UrlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Taken as unsigned because std::iscntrl is undefined for the negative values that a plain
    // char can hold.
    const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
    if (colon == std::string_view::npos || std::ranges::any_of(url, isControl)) {
        return {};
    }
    return Utf8::ToLower(url.substr(0, colon));
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return scheme == "http" || scheme == "https";
}

} // namespace Com::Brenmoor
