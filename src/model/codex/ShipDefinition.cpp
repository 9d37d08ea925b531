/*
 * Reads a hull's definition from a message and builds the names shown for it. The coloured name
 * wraps the full name, so both follow the same rule on marks.
 */
#include "model/codex/ShipDefinition.h"

#include "base/Format.h"
#include "model/Positions.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The initializers must keep the order in which the struct declares its fields, or the code won't
// compile.
ShipDefinition ShipDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .icon = message.Required<std::string>("i"),
        .category = message.Required<ShipCategory>("c"),
        .name = message.Required<std::string>("n"),
        .description = message.Required<std::string>("d"),
        .mark = message.Required<int>("m"),
        .shield = message.Required<int>("shield"),
        .health = message.Required<int>("armor"),
        .energyMax = message.Required<int>("apMax"),
        .energyGeneration = message.Required<int>("apGen"),
        .shieldGeneration = message.Required<int>("shGen"),
        .battleMovementSpeed = message.Required<float>("sm"),
        .battleRotationSpeed = message.Required<float>("sr"),
        .weaponHardpoints = message.Required<int>("wh"),
        .weaponPositions = AsVector2List(message.Item("wp").AsList()),
        .fittingHardpoints = message.Required<int>("fh"),
        .cpu = message.Required<int>("cpu"),
        .hasRigging = message.Required<bool>("hr"),
        .cellHardpoints = message.Required<int>("ch"),
        .shape = message.Required<PhysicsShapeDef>("shape"),
        .bonuses = message.Required<ShipEffectBonuses>("bonus"),
        .rating = message.Required<int>("r"),
        .hull = message.Required<ShipHull>("hull"),
    };
}

// A hull named "Example" with mark 2 gives "Example {T:ShipMark|mk:2}". The tag is left in the
// text for a later translation step to replace.
std::string ShipDefinition::FullName() const {
    const bool isUnmarked = IsNamed() || category == ShipCategory::Utility || category == ShipCategory::Building ||
                            category == ShipCategory::Fighter;
    return isUnmarked ? name : name + " {T:ShipMark|mk:" + std::to_string(mark) + "}";
}

// Only the named hull is red. Utility ships, buildings and fighters also go without a mark, but
// stay white like the marked hulls.
std::string ShipDefinition::FullNameColored() const {
    return Format("<color={0}>{1}</color>", IsNamed() ? "#AA1111" : "#FFFFFF", FullName());
}

} // namespace Com::Brenmoor::Talvane
