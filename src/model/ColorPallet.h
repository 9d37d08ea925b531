#pragma once

#include "base/Color.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The colours that carry a meaning in rich text, and the tags that apply them.
class ColorPallet {
public:
    static constexpr Color Normal = Color::FromRgb(0xE3E3E3);
    static constexpr Color Muted = Color::FromRgb(0x858585);
    static constexpr Color ItemUncommon = Color::FromRgb(0x3CFF45);
    static constexpr Color ItemRare = Color::FromRgb(0x41A2F4);
    static constexpr Color ItemEpic = Color::FromRgb(0x953FFF);
    static constexpr Color ItemLegendary = Color::FromRgb(0xFDCA50);
    static constexpr Color FormError{1, 0.3F, 0.3F, 1};
    static constexpr Color FormAccepted{0.3F, 1, 0.3F, 1};
    static constexpr Color Level = ItemLegendary;

    /// Wraps the text in a colour tag. The channels are truncated and held to a byte each, so that an over-bright
    /// colour still writes six digits that the markup reader takes; alpha is left out.
    /// "#RRGGBB", as a colour tag takes it.
    static std::string Hex(const Color& color);
    static std::string SetColorTag(std::string_view target, const Color& color);
    /// The same for a colour that is already written out, such as "#32a300".
    static std::string SetColorTag(std::string_view target, std::string_view hex);
};

} // namespace Com::Brenmoor::Talvane
