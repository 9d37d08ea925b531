#pragma once

#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {

/// A window that follows the player's station and corporation, and the passing seconds, while it is open. Opening calls
/// none of the hooks: a window that must show the present state at once does so in its own `OnEnable`.
class GameEventWindow : public Window {
protected:
    /// Always the managers' current ones; empty while there is none.
    static inline const Shared<Station>& station = StationManager::station;
    static inline const Shared<Corporation>& corporation = CorporationManager::corporation;

    void OnEnable() override;

    /// Not called for a change of the fleet's status.
    virtual void OnStationUpdated() {}
    virtual void OnCorporationUpdate() {}
    virtual void SecondTick() {}
};

} // namespace Com::Brenmoor::Talvane
