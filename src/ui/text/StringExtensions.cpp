/*
 * Puts a text between an opening and a closing rich-text element and returns a new string. The
 * colour helpers all end in ColorPallet::SetColorTag, so the form of that element is decided
 * there. SetSizeTag writes its own element, with the number as given.
 */
#include "ui/text/StringExtensions.h"

#include "base/Format.h"
#include "model/ColorPallet.h"
#include "model/UsernameUtils.h"

namespace Com::Brenmoor::StringExtensions {

using Talvane::ColorPallet;

std::string SetColorTag(std::string_view target, const Color& color) {
    return ColorPallet::SetColorTag(target, color);
}

std::string SetColorTag(std::string_view target, std::string_view hex) {
    return ColorPallet::SetColorTag(target, hex);
}

std::string SetSizeTag(std::string_view target, int size) {
    return Format("<size={0}>{1}</size>", size, target);
}

std::string ColorUsername(std::string_view target) {
    return SetColorTag(target, Talvane::UsernameUtils::UsernameColor);
}

std::string ColorMuted(std::string_view target) {
    return SetColorTag(target, ColorPallet::Muted);
}

std::string ColorLevel(std::string_view target) {
    return SetColorTag(target, ColorPallet::Level);
}

} // namespace Com::Brenmoor::StringExtensions
