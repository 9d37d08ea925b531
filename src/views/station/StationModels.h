#pragma once

#include "model/station/ModuleType.h"
#include "views/models/Model.h"

namespace Com::Brenmoor::Talvane {

/// The models of the player's station. Each call builds a new one.
class StationModels {
public:
    static constexpr int StageCount = 5;
    /// Of the round deck that a module stands on.
    static constexpr float DeckRadius = 2.9F;

    /// The middle of a module's deck, seen from above.
    static Vector2 PlaceOf(ModuleType module);

    /// The hub, its keel and its solar wings, and the arms that carry the decks.
    static Models::Model Frame();
    /// The living quarters, which turn about the keel.
    static Models::Model HabitatRing();
    /// `stage` runs from 1 to `StageCount`. The module stands on the origin.
    static Models::Model Module(ModuleType module, int stage);

    static Models::Model Shuttle();
    static Models::Model TurretMount();
    static Models::Model TurretBarrels();
};

} // namespace Com::Brenmoor::Talvane
