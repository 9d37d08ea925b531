#pragma once

#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

/// A plain label in the world, for text that lies in no layout. It follows no links, can break its lines at a given
/// width, and keeps a TextShadow on its object up to date.
class TextDisplay final : public BaseTextDisplay {
public:
    TextDisplay();

    /// Both apply from the next text on. The width is in world units.
    bool wrapToWidth = false;
    float maxWidth = 0;

    std::string FormatText(std::string_view text) const override;

protected:
    void ShowText(const std::string& text) override;
};

} // namespace Com::Brenmoor::Talvane
