/*
 * Packs a subsystem into 64 bits and unpacks it, and derives its category, quality and type from
 * the text of its id's name. Messages, equality, the hash and the hex text all go through the
 * packed form, so whatever packing drops does not count in a comparison. Texts, icons and the
 * merge check build on the three derived properties.
 */
#include "model/ships/Subsystem.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace Com::Brenmoor::Talvane {

namespace {

// From the lowest bit up, the layout is 16 bits of id, then 8 bits of effect and 8 of value for
// each slot: 16 + 3 * 16 = 64, which leaves no bit spare.
constexpr int IdBits = 16;
constexpr int ByteBits = 8;
constexpr int SlotBits = 2 * ByteBits;

/// The first candidate whose name occurs in the name of the id.
template <typename Enum>
Enum NamedIn(SubsystemId id, std::initializer_list<Enum> candidates, Enum fallback) {
    const std::string name = EnumName(id);
    const auto found = std::ranges::find_if(
        candidates, [&](Enum candidate) { return name.find(EnumName(candidate)) != std::string::npos; });
    return found != candidates.end() ? *found : fallback;
}

// Nothing separates stem and suffix: the stem ECM with the suffix Type gives Subsystem_ECMType.
std::string Tag(const std::string& stem, const char* suffix) {
    return "{T:Subsystem_" + stem + suffix + "}";
}

/// All qualities of a subsystem share their texts, but each unique one has its own.
std::string TextStem(const Subsystem& subsystem) {
    if (subsystem.IsUnique()) {
        return EnumName(subsystem.Id);
    }
    return Format("{0}_{1}", subsystem.Category(), subsystem.Type());
}

} // namespace

Subsystem Subsystem::Read(const MessageEntry& entry) {
    // The message carries a signed integer, so a third slot value of 128 or more arrives as a
    // negative number. The cast keeps its bits.
    return Decode(static_cast<std::uint64_t>(entry.AsLong()));
}

Subsystem Subsystem::Decode(std::uint64_t unique) {
    Subsystem subsystem{.Id = static_cast<SubsystemId>(static_cast<std::uint16_t>(unique))};
    unique >>= IdBits;
    for (Slot& slot : subsystem.slots) {
        // The narrowing casts do the masking, and each shift brings the next slot down to bit 0.
        // An effect number without a name is kept, so packing again gives the same bits.
        slot.effect = static_cast<ShipEffect>(static_cast<std::uint8_t>(unique));
        slot.value = static_cast<std::uint8_t>(unique >> ByteBits);
        unique >>= SlotBits;
    }
    return subsystem;
}

MessageEntry Subsystem::ToMessage() const {
    return static_cast<std::int64_t>(Unique());
}

// Id 11 with effect 1 at value 5 in the first slot and two empty slots packs to
// 0x00FF00FF0501000B, since an empty slot still writes its effect, None, as 255.
std::uint64_t Subsystem::Unique() const {
    auto unique = static_cast<std::uint64_t>(Id);
    int shift = IdBits;
    for (const Slot& slot : slots) {
        unique |= static_cast<std::uint64_t>(slot.effect) << shift;
        // Cutting to 8 bits before widening keeps a value out of its neighbours' bits: 300 packs
        // as 44, and -1 as 255 instead of filling every higher bit.
        unique |= std::uint64_t{static_cast<std::uint8_t>(slot.value)} << (shift + ByteBits);
        shift += SlotBits;
    }
    return unique;
}

std::string Subsystem::UniqueHex() const {
    return Format("0x{0:X}", Unique());
}

ShipCategory Subsystem::GetShipCategory(SubsystemId id) {
    using enum ShipCategory;
    // The names in SubsystemId all contain one of these four, so Utility is left for ids without a
    // name.
    return NamedIn(id, {Corvette, Destroyer, Battleship, Titan}, Utility);
}

ItemQuality Subsystem::GetQuality(SubsystemId id) {
    using enum ItemQuality;
    return NamedIn(id, {Unique, Legendary, Masterpiece, Excellent, Good}, Normal);
}

SubsystemType Subsystem::GetType(SubsystemId id) {
    using enum SubsystemType;
    // Utility is the fallback and not a candidate: Destroyer_Utility_Trinket_Unique matches
    // nothing in the list and so ends up there.
    return NamedIn(id, {ECM, Ageis, FighterBay, HopDrive, Stealth, Bastion, TargetRelay, TurkeyDinner}, Utility);
}

std::string Subsystem::GetIcon(SubsystemType type) {
    switch (type) {
    case SubsystemType::ECM:
        return "sub-ecm";
    case SubsystemType::HopDrive:
        return "sub-hopdrive";
    case SubsystemType::Stealth:
        return "sub-stealthdrive";
    case SubsystemType::TargetRelay:
        return "sub-targetrelay";
    case SubsystemType::Bastion:
        return "sub-bastion";
    case SubsystemType::FighterBay:
        return "sub-fighterbay";
    case SubsystemType::Ageis:
        return "sub-aegis";
    case SubsystemType::TurkeyDinner:
        return "sub-turkeydinner";
    default:
        return "sub-utility";
    }
}

std::string Subsystem::Name() const {
    return Tag(TextStem(*this), "Name");
}

std::string Subsystem::Description() const {
    return Tag(TextStem(*this), "Description");
}

std::string Subsystem::TypeLabel() const {
    return Tag(EnumName(Type()), "Type");
}

int Subsystem::GetBonus(ShipEffect effect) const {
    const auto found = std::ranges::find(slots, effect, &Slot::effect);
    return found != slots.end() ? found->value : 0;
}

std::vector<Subsystem::Slot> Subsystem::GetBonuses() const {
    std::vector<Slot> bonuses;
    std::ranges::copy_if(slots, std::back_inserter(bonuses), [](const Slot& slot) { return slot.value > 0; });
    return bonuses;
}

bool Subsystem::IsCompatableMerge(const Subsystem& donor, const Subsystem& target) {
    // The ids themselves are not compared, so two different unique subsystems can match, as
    // Destroyer_Utility_Trinket_Unique and Destroyer_Utility_Vamp_Unique do.
    return donor.Quality() == target.Quality() && donor.Category() == target.Category() &&
           donor.Type() == target.Type();
}

bool Subsystem::IsSlotCompatable(const Subsystem& donor, const Subsystem& target, int slot) {
    if (slot < 0 || slot >= SlotCount) {
        return false;
    }
    const ShipEffect offered = donor.slots[slot].effect;
    // Offset 0 is the slot to be replaced, and 1 and 2 wrap round to the others: for slot 2 they
    // are slots 0 and 1. Only those two must differ from the offered effect, so replacing an
    // effect with the same one is allowed.
    const auto targetEffect = [&](int offset) { return target.slots[(slot + offset) % SlotCount].effect; };
    return offered != ShipEffect::None && targetEffect(0) != ShipEffect::None && offered != targetEffect(1) &&
           offered != targetEffect(2);
}

std::uint32_t Subsystem::GetHashCode() const {
    // Folds the upper half into the lower, so that all slots count. Equal subsystems pack alike
    // and therefore hash alike.
    return static_cast<std::uint32_t>(Unique() ^ (Unique() >> 32));
}

std::string Subsystem::ToString() const {
    std::string text = Format("[Subsystem Id:{0}", Id);
    for (const Slot& slot : slots) {
        if (slot.value != 0) {
            text += Format(" {0}: {1}", slot.effect, slot.value);
        }
    }
    return text + " ]";
}

} // namespace Com::Brenmoor::Talvane
