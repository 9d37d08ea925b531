/*
 * Converts between dotted text and a list of numbers. All checking happens in TryParse, which
 * gives nothing for bad text; Parse turns that into an exception.
 */
#include "base/Version.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <stdexcept>

namespace Com::Brenmoor {

std::optional<Version> Version::TryParse(std::string_view text) {
    const std::vector<std::string> pieces = Strings::Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > 4) {
        return std::nullopt;
    }
    Version version;
    // A new version already holds 0 and 0, so without this "1.2" would become 0.0.1.2.
    version.numbers.clear();
    for (const std::string& piece : pieces) {
        const auto number = Strings::ParseInt(piece);
        // One bad or negative piece rejects the whole text.
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.numbers.push_back(*number);
    }
    return version;
}

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) {
        return *version;
    }
    throw std::invalid_argument(Format("\"{0}\" is not a version", text));
}

std::string Version::ToString() const {
    std::vector<std::string> pieces;
    for (const int number : numbers) {
        pieces.push_back(std::to_string(number));
    }
    return Strings::Join(pieces, ".");
}

} // namespace Com::Brenmoor
