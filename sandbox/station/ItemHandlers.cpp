/*
 * Turns items into other items: it opens crates, forges, scraps, and makes and merges subsystems.
 * Ordinary items leave and enter the inventory through Pay and Grant, while subsystems are values
 * in the station's own list, where RemoveStored does the taking. What is used up is taken before
 * the result is given, so a refused payment yields nothing. Both scrap handlers price through one
 * ScrapValue and can quote that value without taking anything.
 */
#include "sandbox/station/StationHandlers.h"

#include "model/FindShared.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// A crate gives a heap of a currency, and one of anything else.
int CrateShare(const ItemDefinition& crate, const ItemDefinition& content) {
    if (content.type != ItemType::Currency) {
        return 1;
    }
    // The base is 10 for credits and 750 for other currencies, times the quality counted from 1. A
    // crate whose quality has the value 2 gives 30 credits, or 2250 of another currency.
    return (content._id == ItemIds::Credits ? 10 : 750) * (ToUnderlying(crate.quality) + 1);
}

void ConsumeItem(Request& request) {
    const auto crate = Found(request.world.codex->items.ValueOr(request.message.Required<std::string>("itemId")));
    // An item that cannot be consumed is refused here, before it is paid for.
    const auto contents = Found(crate->Consumable());
    const int amount = Amount(request, "amount");
    Pay(request, {crate->_id, amount});

    Inventory rewards;
    for (const auto& reward : contents->rewards) {
        // A reward that is only possible has an even chance. The draw is made once for the whole
        // request and not for each crate: opening five gives either five shares of it or none.
        // Certain rewards use up no random number.
        if (reward.type != ConsumableDefinition::Reward::Type::MayContain || request.world.random.Chance(0.5f)) {
            rewards.Inc(reward._id, amount * CrateShare(*crate, *CodexDefinition::GetItemDefinition(reward._id)));
        }
    }
    Grant(request, rewards);
}

void ForgeItemNew(Request& request) {
    const auto recipe = Found(FindShared(request.world.codex->forgeItemDefinitions, &ForgeItemDefinition::_id,
                                         request.message.Required<std::string>("forgeId")));
    const int amount = Amount(request, "amount");
    // Cost and reward grow by the same factor. A recipe that yields 5, forged 3 times, charges
    // three times the cost and grants 15.
    Pay(request, recipe->cost * amount);
    Grant(request, {recipe->reward._id, recipe->reward.amount * amount});
}

Inventory ScrapValue(const char* partFamily, ItemQuality quality, int count) {
    const std::string part = ItemIds::Compose(partFamily, std::min(quality, ItemQuality::Legendary));
    // The ore follows the full quality, while the quality of the part stops at Legendary. A
    // quality with the value 3 and a count of 2 give 150 * 4 * 2 = 1200 ore and 2 parts.
    return {{ItemIds::Ore, 150 * (ToUnderlying(quality) + 1) * count}, {part, count}};
}

const char* PartFamily(ItemType type) {
    switch (type) {
    case ItemType::Weapon:
        return ItemIds::WeaponCoreCommonID;
    case ItemType::Rigging:
        return ItemIds::RiggingPartsCommonID;
    case ItemType::PowerCell:
        return ItemIds::CellPartsCommonID;
    case ItemType::Subsystem:
        return ItemIds::SubsystemPartsCommonID;
    // Whatever the cases above do not name ends here, so each type of item has a scrap value.
    default:
        return ItemIds::FittingCoreCommonID;
    }
}

void ScrapItem(Request& request) {
    const auto item = Found(request.world.codex->items.ValueOr(request.message.Required<std::string>("itemId")));
    const int count = Amount(request, "count");
    const Inventory value = ScrapValue(PartFamily(item->type), item->quality, count);
    // A dry run only quotes. It comes before Pay, so it also answers for items that the player
    // does not hold.
    if (request.message.Required<bool>("dryrun")) {
        request.reply.Add("rewards", value);
        return;
    }
    Pay(request, {item->_id, count});
    Grant(request, value);
}

void RemoveStored(Station& station, const Subsystem& subsystem, int count) {
    // Counting first makes the removal all or nothing, and means that the find below always meets
    // a match.
    RequireValid(std::ranges::count(station.subsystems, subsystem) >= count);
    for (int removed = 0; removed < count; ++removed) {
        // Equal subsystems are interchangeable, so the first match will do. The search starts
        // afresh each time because erasing moves the later elements.
        station.subsystems.erase(std::ranges::find(station.subsystems, subsystem));
    }
}

void ScrapSubsystem(Request& request) {
    const auto subsystem = request.message.Required<Subsystem>("subsystem");
    const int count = Amount(request, "count");
    const Inventory value = ScrapValue(ItemIds::SubsystemPartsCommonID, subsystem.Quality(), count);
    if (request.message.Required<bool>("dryrun")) {
        request.reply.Add("rewards", value);
        return;
    }
    // Stands where Pay stands for ordinary items. It refuses when too few are stored, and so must
    // come before Grant.
    RemoveStored(request.account.station, subsystem, count);
    Grant(request, value);
}

/// Any subsystem of the kit's class of hull and quality, with more and better bonuses the finer it is.
Subsystem Roll(const ItemDefinition& kit, Random& random) {
    // This kit has a single possible result, so the class letter and the draws below are skipped.
    if (kit._id == ItemIds::SubsystemTurkeyDinner_Unique) {
        return {SubsystemId::Battleship_TurkeyDinner_Unique};
    }
    // The last letter of the kit's common id gives the class, and its position here is used as the
    // value of ShipCategory: c is 0, d is 1, b is 2 and t is 3. The order of the letters must
    // therefore match that enum.
    constexpr std::string_view ClassLetters = "cdbt";
    const auto category = static_cast<ShipCategory>(ClassLetters.find(kit.CommonID().back()));
    auto candidates = EnumValues<SubsystemId>();
    std::erase_if(candidates, [&](SubsystemId id) {
        return Subsystem::GetShipCategory(id) != category || Subsystem::GetQuality(id) != kit.quality;
    });

    constexpr std::array Effects{ShipEffect::DamageBoostPercent, ShipEffect::ShieldBoostPercent,
                                 ShipEffect::RangeBoostPercent, ShipEffect::HealthBoostPercent,
                                 ShipEffect::ResistAllPercent};
    const int grade = ToUnderlying(kit.quality);
    // The effects start at a random place in the list and run on from there, wrapping at the end,
    // so that neighbouring slots differ. Starting at 4 with three slots takes the effects 4, 0 and
    // 1.
    const int firstEffect = random.Range(0, static_cast<int>(Effects.size()));
    Subsystem subsystem{random.Pick(candidates)};
    // Grade 0 fills one slot, grades 1 and 2 fill two, and grade 3 fills three. Each step of grade
    // also adds 2 to the rolled strength, so grade 3 adds 6.
    for (int slot = 0; slot <= (grade + 1) / 2; ++slot) {
        subsystem.slots.at(slot) = {Effects.at((firstEffect + slot) % Effects.size()), random.Range(2, 6) + 2 * grade};
    }
    return subsystem;
}

void CraftSubsystem(Request& request) {
    Station& station = request.account.station;
    const auto kit = Found(request.world.codex->items.ValueOr(request.message.Required<std::string>("itemSource")));
    RequireValid(kit->type == ItemType::Subsystem);
    // Room is checked before the kit is paid for, or a full store would cost the player the kit.
    Require(std::ssize(station.subsystems) < station.SubsystemStorageSize(), "{T:Error_SubsystemStorageFull}");
    Pay(request, {kit->_id, 1});
    // The reply shows the very subsystem that was stored, since a second Roll would come out
    // differently.
    request.reply.Add("subsystem", station.subsystems.emplace_back(Roll(*kit, request.world.random)));
}

void SubsystemMerge(Request& request) {
    Station& station = request.account.station;
    const auto target = request.message.Required<Subsystem>("target");
    const auto donor = request.message.Required<Subsystem>("donor");
    const int slot = request.message.Required<int>("slotId");
    RequireValid(Subsystem::IsCompatableMerge(donor, target) && Subsystem::IsSlotCompatable(donor, target, slot));
    // When donor and target are equal, one stored copy cannot serve as both, so at least two are
    // needed.
    RequireValid(std::ranges::count(station.subsystems, donor) > 0 &&
                 std::ranges::count(station.subsystems, target) > (donor == target ? 1 : 0));
    Pay(request, request.world.codex->subsystemCodex->GetMergeCosts(target));

    RemoveStored(station, donor, 1);
    // The target is looked up only after the donor is gone, because the erase shifts the list and
    // would spoil an earlier reference. With equal ones, this finds the copy that is left.
    Subsystem& merged = *std::ranges::find(station.subsystems, target);
    // Only the named slot changes; the target keeps its other bonuses.
    merged.slots.at(slot) = donor.slots.at(slot);
    request.reply.Add("subsystem", merged);
}

} // namespace

void AddItemHandlers(GameServer& server) {
    server.On(Opcode::ConsumeItem, ConsumeItem);
    server.On(Opcode::ForgeItemNew, ForgeItemNew);
    server.On(Opcode::ScrapItem, ScrapItem);
    server.On(Opcode::ScrapSubsystem, ScrapSubsystem);
    server.On(Opcode::CraftSubsystem, CraftSubsystem);
    server.On(Opcode::SubsystemMerge, SubsystemMerge);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
