#pragma once

#include "base/Shared.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// The base of whatever follows the player's state. While enabled it hears of every change to the station, the fleet's
/// status and the corporation, and ticks once a second. No hook is called on enabling and nothing missed is replayed,
/// so a view that must be right at once refreshes itself in its own `OnEnable`, after calling this one.
class GameEventBehaviour : public Component {
protected:
    /// Always the managers' current ones; empty while there is none.
    static inline const Shared<Station>& station = StationManager::station;
    static inline const Shared<Corporation>& corporation = CorporationManager::corporation;

    void OnEnable() override;

    /// Also called when the fleet's status changes.
    virtual void OnStationUpdated() {}
    virtual void OnCorporationUpdate() {}
    virtual void SecondTick() {}
};

} // namespace Com::Brenmoor::Talvane
