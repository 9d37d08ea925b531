/*
 * Fills the codex with currencies, crafting parts, subsystem kits, crates and fleet boosts.
 * AddGoods runs the helpers in turn on one draft: all but the forge add items, the kits add
 * workshop recipes too, and crates, boosts and forge each add a section of their own. The helpers
 * refer to each other's goods by id alone, so a family renamed in one must be renamed in the
 * others.
 */
#include "sandbox/world/CodexDraft.h"

#include "model/codex/ConsumableDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/ships/ShipEffect.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// Everything that is not fitted to a ship or a building: currencies, parts, crates, boosts and keys.

namespace {

Texts ItemTags(const std::string& stem) {
    return TagsOf("Item_" + stem);
}

void AddCurrencies(CodexDraft& draft) {
    for (const char* id : {"credits", "ore", "pyrite", "helium3", "oxi", "loyalty", "corpcredit", "warcredit"}) {
        draft.AddItem(id, id, ItemTags(id), ItemType::Currency);
    }
    draft.AddItem("chips", "chips", ItemTags("chips"), ItemType::Currency);
    draft.AddItem("evntcredit", "evntcredit", ItemTags("evntcredit"), ItemType::Currency);
    draft.AddItem("skp", "skp", ItemTags("skp"), ItemType::Currency);
}

// No recipe is added here. Five of these families, the two cores among them, are made in the forge
// by AddForgeRecipes.
void AddParts(CodexDraft& draft) {
    for (const char* id : {"xenocry", "xenofrg", "rcoup"}) {
        draft.AddItem(id, id, ItemTags(id), ItemType::Crafting, ItemQuality::Excellent);
    }
    for (const char* family : {"hullh", "hulle", "hulla", "subp", "cellp", "riggp"}) {
        draft.AddFamily(family, ItemTags(family), ItemType::Crafting);
    }
    // The texts of the two cores go by a longer stem than their ids.
    draft.AddFamily("uwc", ItemTags("upweaponcore"), ItemType::Crafting);
    draft.AddFamily("ufc", ItemTags("upfittingcore"), ItemType::Crafting);
    draft.AddFamily("warpkey", ItemTags("warpkey"), ItemType::WarpKey);
}

void AddSubsystemKits(CodexDraft& draft) {
    int size = 1;
    for (const char* family : {"subc", "subd", "subb", "subt"}) {
        draft.AddFamily(family, ItemTags(family), ItemType::Subsystem);
        // Only the plain quality can be built. The fourth family, at size 4, takes 120 seconds,
        // 800 helium3 and 16 "subpc" in a workshop of level 8.
        draft.AddRecipe(ItemIds::Compose(family, ItemQuality::Normal),
                        Price(30 * size, {{"helium3", 200 * size}, {"subpc", 4 * size}}),
                        Needs(ModuleType::WorkShop, 2 * size));
        ++size;
    }
    draft.AddItem("subturkeyi", "subturkey", ItemTags("subturkeyi"), ItemType::Subsystem, ItemQuality::Unique);
}

// Puts both lists into one, each id marked with its chance, the certain ones first. The parameters
// only refer to arrays that end with the caller's statement, so they must not be kept beyond the
// call.
MessageDictionary Contents(std::initializer_list<std::string> certain, std::initializer_list<std::string> possible) {
    using Chance = ConsumableDefinition::Reward::Type;
    MessageList rewards;
    for (const auto& [ids, chance] : {std::pair{certain, Chance::WillContain}, {possible, Chance::MayContain}}) {
        for (const std::string& id : ids) {
            rewards.Add(MessageDictionary{{"i", id}, {"t", chance}});
        }
    }
    return {{"rewards", rewards}};
}

void AddCrates(CodexDraft& draft) {
    MessageDictionary contents;
    for (const char* family : {"cresources", "cbountyreward", "ceventr", "cachieve"}) {
        draft.AddFamily(family, ItemTags(family), ItemType::Crate);
    }
    draft.AddFamily("ctech", ItemTags("ctech"), ItemType::Crate);
    for (const ItemQuality quality : CraftedQualities) {
        // Ties a reward to the quality of its crate. Ids such as "ore" have no quality and are
        // named without it.
        const auto in = [quality](const char* family) { return ItemIds::Compose(family, quality); };
        contents.Add(in("cresources"), Contents({"ore", "pyrite"}, {"helium3", "oxi"}));
        contents.Add(in("cbountyreward"), Contents({"chips", in("uwc")}, {in("ufc"), in("subp")}));
        // The boosts named here are added as items only later, by AddFleetBoosts; Contents takes
        // ids as given and looks nothing up.
        contents.Add(in("ceventr"), Contents({"ore", "helium3"}, {"evntcredit", in("fsresadd")}));
        contents.Add(in("cachieve"), Contents({"credits"}, {in("fsexpadd"), in("warpkey")}));
        contents.Add(in("ctech"), Contents({in("uwc"), in("ufc")}, {in("cellp"), in("riggp")}));
    }

    // For a crate that comes in one quality: id, icon and text stem are the same, and the item and
    // its contents are added together.
    const auto addSingle = [&](const std::string& id, ItemQuality quality, MessageDictionary rewards) {
        draft.AddItem(id, id, ItemTags(id), ItemType::Crate, quality);
        contents.Add(id, std::move(rewards));
    };
    // Rises by one with each hull crate, and the parts inside have the quality of the crate.
    ItemQuality quality = ItemQuality::Normal;
    for (const char* id : {"chullcorvette", "chulldestroyer", "chullbattleship", "chulltitan"}) {
        addSingle(id, quality,
                  Contents({ItemIds::Compose("hullh", quality)},
                           {ItemIds::Compose("hulle", quality), ItemIds::Compose("hulla", quality)}));
        // Relies on the crafted qualities having their positions in the array as values. The step
        // after the fourth crate reaches the fifth quality, which goes unused; a fifth crate would
        // step past the end, where at throws.
        quality = CraftedQualities.at(ToUnderlying(quality) + 1);
    }
    addSingle("rcrate1s", ItemQuality::Good, Contents({"rcovettes"}, {"rflack", "rgauss", "rdestroyers"}));
    addSingle("rcrate2s", ItemQuality::Excellent, Contents({"rbattleships"}, {"rtitans", "rx10", "renuke"}));
    draft.sections.Add("consumableDefinitions", std::move(contents));
}

void AddFleetBoosts(CodexDraft& draft) {
    constexpr std::pair<const char*, ShipEffect> Boosts[] = {
        {"fscpuadd", ShipEffect::FleetCpuBoostAdditive},     {"fsexpadd", ShipEffect::FleetExpBoostPercent},
        {"fsresadd", ShipEffect::FleetResourceBoostPercent}, {"fstecadd", ShipEffect::FleetResearchBoostPercent},
        {"fssaladd", ShipEffect::FleetSalvageBoostPercent},
    };
    MessageList definitions;
    for (const auto& [family, effect] : Boosts) {
        draft.AddFamily(family, ItemTags(family), ItemType::FleetSlot);
        for (const ItemQuality quality : CraftedQualities) {
            // Both numbers grow in step with quality: a value of 2 gives step 3, so "d" is 10800
            // and the bonus 30.
            const int step = ToUnderlying(quality) + 1;
            definitions.Add(MessageDictionary{
                {"i", ItemIds::Compose(family, quality)}, {"d", 3600 * step}, {"e", MessageList{effect, 10 * step}}});
        }
    }
    draft.sections.Add("fleetSlotDefinitions", std::move(definitions));
}

/// The forge turns four parts of one quality into one of the next.
void AddForgeRecipes(CodexDraft& draft) {
    MessageList recipes;
    for (const char* family : {"uwc", "ufc", "subp", "cellp", "riggp"}) {
        // Starts at 1 because the lowest quality has none below it to be made from.
        for (std::size_t step = 1; step < CraftedQualities.size(); ++step) {
            const std::string made = ItemIds::Compose(family, CraftedQualities[step]);
            // The helium3 doubles with each step: 200 for the first, then 400, 800 and 1600,
            // always with four parts of the quality below.
            const Inventory cost{{ItemIds::Compose(family, CraftedQualities[step - 1]), 4}, {"helium3", 100 << step}};
            recipes.Add(MessageDictionary{{"i", made}, {"c", cost}, {"r", MessageList{made, 1}}});
        }
    }
    draft.sections.Add("forgeItemDefinitions", std::move(recipes));
}

} // namespace

void AddGoods(CodexDraft& draft) {
    // The braces form a list of function pointers, so a helper added here must also take a
    // CodexDraft& and return nothing.
    for (const auto add : {AddCurrencies, AddParts, AddSubsystemKits, AddCrates, AddFleetBoosts, AddForgeRecipes}) {
        add(draft);
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
