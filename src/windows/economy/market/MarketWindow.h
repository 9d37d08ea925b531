#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane::Windows {

/// The market, where resources are bought and sold for chips.
class MarketWindow : public GameEventWindow {
public:
    // Each turns the market to that resource.
    void OreButton_OnClick();
    void PyriteButton_OnClick();
    void HeliumButton_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows
