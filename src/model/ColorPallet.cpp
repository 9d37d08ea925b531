/*
 * Writes colours as hex digits and puts them into tags around a text; the text itself goes in
 * unescaped, so tags inside it still work.
 */
#include "model/ColorPallet.h"

#include "base/Format.h"
#include "base/Numbers.h"

namespace Com::Brenmoor::Talvane {

std::string ColorPallet::Hex(const Color& color) {
    // A channel of 0.3 comes to 76.5, is cut to 76 and is written as 4C.
    const auto byte = [](float channel) -> int { return SaturatingCast<std::uint8_t>(channel * 255.0F); };
    return Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ColorPallet::SetColorTag(std::string_view target, const Color& color) {
    return SetColorTag(target, Hex(color));
}

std::string ColorPallet::SetColorTag(std::string_view target, std::string_view hex) {
    return Format("<color={0}>{1}</color>", hex, target);
}

} // namespace Com::Brenmoor::Talvane
