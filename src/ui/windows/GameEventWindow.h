#pragma once

#include "base/Shared.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {

struct Corporation;
struct Station;

/// A window that follows the player's station and corporation, and the passing seconds, while it is open. Opening calls
/// none of the hooks: a window that must show the present state at once does so in its own `OnEnable`.
class GameEventWindow : public Window {
protected:
    /// Empty before the first station has arrived.
    static Shared<Station> station();
    /// Empty for a player who has none.
    static Shared<Corporation> corporation();

    void OnEnable() override;

    virtual void OnStationUpdated() {}
    virtual void OnCorporationUpdate() {}
    virtual void SecondTick() {}
};

} // namespace Com::Brenmoor::Talvane
