/*
 * Turns colours into hex text and back.
 */
#include "base/Color.h"

#include "base/Format.h"

#include <charconv>

namespace Com::Brenmoor {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#38C8F080" splits into 0x38C8F0 and an alpha of 128/255.
    return hasAlpha ? FromRgb(bits >> 8, Ratio(bits & 0xFF, 255)) : FromRgb(bits);
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return Format("#{0:X2}{1:X2}{2:X2}", bytes.r, bytes.g, bytes.b);
}

} // namespace Com::Brenmoor
