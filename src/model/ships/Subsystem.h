#pragma once

#include "base/EnumNames.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/ShipCategory.h"
#include "model/ships/ShipEffect.h"
#include "model/ships/SubsystemId.h"
#include "net/messaging/MessageFwd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What a subsystem does.
NAMED_ENUM(SubsystemType, std::uint8_t, Utility, ECM, HopDrive, Stealth, TargetRelay, Bastion, FighterBay, Ageis,
           TurkeyDinner);

/// A module fitted to a ship, with up to three rolled bonuses. It has no identity beyond its value, which travels
/// packed into one 64-bit integer.
struct Subsystem {
    struct Slot {
        /// `None` in an empty slot.
        ShipEffect effect = ShipEffect::None;
        /// Only the low 8 bits travel.
        int value = 0;
    };

    static constexpr int SlotCount = 3;

    SubsystemId Id{};
    /// Slots A, B and C.
    std::array<Slot, SlotCount> slots{};

    static Subsystem Read(const MessageEntry& entry);
    static Subsystem Decode(std::uint64_t unique);
    MessageEntry ToMessage() const;
    /// The packed form.
    std::uint64_t Unique() const;
    std::string UniqueHex() const;

    /// An id that this client does not know is a `Normal` utility subsystem of the `Utility` category.
    static ShipCategory GetShipCategory(SubsystemId id);
    static ItemQuality GetQuality(SubsystemId id);
    static SubsystemType GetType(SubsystemId id);
    /// The name of the type's sprite.
    static std::string GetIcon(SubsystemType type);

    ShipCategory Category() const { return GetShipCategory(Id); }
    ItemQuality Quality() const { return GetQuality(Id); }
    SubsystemType Type() const { return GetType(Id); }
    bool IsUnique() const { return Quality() == ItemQuality::Unique; }
    std::string Icon() const { return GetIcon(Type()); }

    /// These three are translation tags.
    std::string Name() const;
    std::string Description() const;
    std::string TypeLabel() const;

    /// The value of the first slot with that effect, or 0.
    int GetBonus(ShipEffect effect) const;
    /// The slots whose value is above 0.
    std::vector<Slot> GetBonuses() const;

    static bool IsCompatableMerge(const Subsystem& donor, const Subsystem& target);
    /// Whether the donor's slot may replace the target's: both are filled, and no effect ends up in two slots.
    static bool IsSlotCompatable(const Subsystem& donor, const Subsystem& target, int slot);

    bool operator==(const Subsystem& other) const { return Unique() == other.Unique(); }
    std::uint32_t GetHashCode() const;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
