#pragma once

#include "base/Vectors.h"
#include "model/BonusCollection.h"
#include "model/codex/ShipCategory.h"
#include "model/shapes/PhysicsShapeDef.h"
#include "model/ships/ShipHull.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One mark of one hull, before anything is fitted.
struct ShipDefinition {
    std::string _id;
    std::string icon;
    ShipCategory category{};
    std::string name;
    std::string description;
    int mark = 0;
    int shield = 0;
    int health = 0;
    int energyMax = 0;
    int energyGeneration = 0;
    int shieldGeneration = 0;
    float battleMovementSpeed = 0;
    float battleRotationSpeed = 0;
    int weaponHardpoints = 0;
    std::vector<Vector2> weaponPositions;
    int fittingHardpoints = 0;
    int cpu = 0;
    bool hasRigging = false;
    int cellHardpoints = 0;
    PhysicsShapeDef shape;
    ShipEffectBonuses bonuses;
    int rating = 0;
    ShipHull hull{};

    static ShipDefinition Read(const MessageDictionary& message);

    /// True for the one hull that is a famous ship and not a class.
    bool IsNamed() const { return hull == ShipHull::Valliant_1; }
    /// The name, followed by a translation tag for the mark where the hull comes in marks.
    std::string FullName() const;
    std::string FullNameColored() const;
};

} // namespace Com::Brenmoor::Talvane
