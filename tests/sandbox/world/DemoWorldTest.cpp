/*
 * Builds a demo world with one veteran and one new account for each test, then checks that what
 * the world holds agrees with its codex and with the model's own limits. The fixture keeps a
 * World::CodexInUse alive beside the world, since lookups such as Codex::GetItemDefinition are
 * static and name no world. Its helpers each check one kind of thing, and the tests walk the
 * world's lists and hand them the entries. Most checks are EXPECTs that print the id concerned, so
 * one run can report several wrong entries. ASSERTs stand where later lines would have nothing to
 * work on.
 */
#include "sandbox/world/World.h"

#include "base/Ranges.h"
#include "base/Strings.h"
#include "base/TimeSource.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/StationBonus.h"
#include "model/station/StationFleet.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoCodex.h"
#include "tutorials/region/RegionMapTutorial.h"
#include "world/regions/RegionAreaMap.h"

#include <gtest/gtest.h>

#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

using Codex = CodexDefinition;

// GoogleTest makes a new fixture for each test, so a test may change an account or register
// another without the next test seeing it.
class DemoWorldTest : public testing::Test {
protected:
    // Streams the id into the failure, since the macro alone would show only the expression and
    // not which item is unknown.
    void ExpectItem(const std::string& id) const { EXPECT_TRUE(codex.items.Contains(id)) << id; }

    // Looks at the ids only. The amounts are ignored, so callers may pass any count, and an empty
    // inventory passes.
    void ExpectItems(const Inventory& items) const {
        for (const auto& [id, count] : items) {
            ExpectItem(id);
        }
    }

    // Levels count from 0, so a required level must be strictly below the number of levels
    // defined: with ten levels, 9 can be asked for and 10 cannot.
    void ExpectReachable(const std::optional<Requirements>& needs) const {
        // value() throws on an empty optional, which GoogleTest reports as a failure. A missing
        // requirement, or one without a module, therefore fails the test, while the research part
        // may be absent.
        const auto& [module, research] = needs.value();
        EXPECT_LT(module.value().level, Codex::GetModuleDefinition(module.value()._id)->levels.size());
        if (research) {
            EXPECT_LT(research->level, Codex::GetResearchDefinition(research->_id)->levels.size()) << research->_id;
        }
    }

    // Covers both halves of a battle that lean on the codex: the items it pays out and the hull of
    // each ship in it.
    void ExpectBattle(const InstantBattleDefinition& battle) const {
        ExpectItems(battle.rewards);
        for (const ShipLiteInfo& ship : battle.ships) {
            EXPECT_TRUE(ship.Definition()) << battle._id;
        }
    }

    // Checks upper limits only, so a ship with empty slots passes. It is static and reads
    // definitions through the codex in use, so it needs a CodexInUse alive while it runs.
    static void ExpectLegalFit(const Ship& ship) {
        const auto hull = ship.Definition();
        // Weapons and fittings share the one hardpoints list, so each id's type is looked up to
        // count them apart against the hull's two separate limits.
        const auto countOf = [&](ItemType type) {
            return std::ranges::count(ship.hardpoints, type,
                                      [](const auto& id) { return Codex::GetItemDefinition(id)->type; });
        };
        EXPECT_LE(ship.CurrentCpu(), ship.MaxCpu()) << ship.hull;
        EXPECT_LE(countOf(ItemType::Weapon), hull->weaponHardpoints) << ship.hull;
        EXPECT_LE(countOf(ItemType::Fitting), hull->fittingHardpoints) << ship.hull;
        EXPECT_LE(ship.cells.size(), hull->cellHardpoints) << ship.hull;
        // Cells, rigging and subsystem must be made for the hull's own category. A ship has a list
        // of cells but at most one rigging and one subsystem, and the two checks below pass when
        // those are absent.
        for (const ShipRigging& cell : ship.cells) {
            EXPECT_EQ(cell.Definition()->category, hull->category) << ship.hull;
        }
        EXPECT_TRUE(!ship.rigging || ship.rigging->Definition()->category == hull->category) << ship.hull;
        EXPECT_TRUE(!ship.subsystem || ship.subsystem->Category() == hull->category) << ship.hull;
    }

    /// The research that the workshop or the yard asks before it makes each item or hull, by common id.
    std::map<std::string, Requirements::ResearchRequirement> ResearchNeeded() const {
        std::map<std::string, Requirements::ResearchRequirement> needed;
        // Entries without a research requirement are left out, so a missing key means that nothing
        // has to be researched. emplace keeps the first entry: where several recipes share a
        // common id, the first in the list counts.
        const auto note = [&](const std::string& id, const std::optional<Requirements>& requirement) {
            if (requirement && requirement->research) {
                needed.emplace(id, *requirement->research);
            }
        };
        for (const auto& recipe : codex.craftingDefinitions) {
            // Items are keyed by common id but hulls, below, by their own id. A lookup in the
            // result must use the same kind of key, or it finds nothing and passes as needing no
            // research.
            note(Codex::GetItemDefinition(recipe->_id)->CommonID(), recipe->requirement);
        }
        for (const auto& purchase : codex.shipPurchaseDefinitions) {
            note(purchase->_id, purchase->requirement);
        }
        for (const auto& upgrade : codex.shipUpgradeDefinitions) {
            note(upgrade->newHull, upgrade->requirement);
        }
        return needed;
    }

    // Members are constructed in the order written here and destroyed in reverse. The clock comes
    // first so that it is in place when the world is built, and the later members all refer to the
    // world.
    ManualTimeSource time;
    World world;
    // Not used by name anywhere; what matters is that it lives as long as the test, for the sake
    // of the static codex lookups.
    const World::CodexInUse lent{world};
    const Codex& codex = *world.codex;
    // Tests go on using these two references after they register more accounts, so accounts must
    // keep their addresses while the world's list grows.
    Account& veteran = world.CreateAccount("Ann", AccountKind::Veteran);
    Account& novice = world.CreateAccount("Bob", AccountKind::NewPlayer);
};

/// Passes the record through the client's reader, after which it must be written the same way again.
template <class Record>
void ExpectReadable(const Record& record) {
    // Compares one written form with another, so the records need no equality operator. A field
    // that the writer puts out and the reader drops is missing from the second writing and shows
    // as a difference.
    const MessageEntry written = ToMessage(record);
    const MessageEntry again = ToMessage(written.As<Record>());
    // Both are wrapped under the same key, so only the content can differ, and a failure prints
    // the two JSON texts side by side.
    EXPECT_EQ(MessageDictionary("record", again).ToJson(), MessageDictionary("record", written).ToJson());
}

TEST_F(DemoWorldTest, TheClientsReadersAcceptEveryRecord) {
    // Pointers, because a braced list of the accounts themselves would copy them.
    for (const Account* account : {&veteran, &novice}) {
        ExpectReadable(account->station);
        // The profile is a record type of its own derived from the station, so reading a station
        // correctly says nothing about reading this one. The corporation's profile below is the
        // same case.
        ExpectReadable(PlayerProfile::From(account->station));
        ExpectReadable(account->status);
        ExpectReadable(account->settings);
        ExpectReadable(account->mailboxes);
        ExpectReadable(account->pendingRewards);
        for (const auto& [id, conversation] : account->mail) {
            ExpectReadable(conversation);
        }
    }
    for (const Corporation& corporation : world.corporations) {
        ExpectReadable(corporation);
        ExpectReadable(CorporationProfile::From(corporation));
    }
    ExpectReadable(world.wars);
    ExpectReadable(world.regions);
    ExpectReadable(world.feed);
    ExpectReadable(world.events);
    ExpectReadable(world.stores);
    ExpectReadable(world.market);
    ExpectReadable(world.offers);
}

TEST_F(DemoWorldTest, TheFirstRegionHoldsWhatItsTourShowsAndANewStationFindsItThroughTheTutorialRegion) {
    const RegionOverview& bronze = *FindBy(world.regions, &RegionOverview::_id, RegionOverview::BronzeID);
    // Type and position must match in one and the same item, and the position exactly, since the
    // values compared with are the tutorial's own constants. A sun elsewhere in the region does
    // not count.
    const auto lies = [&](RegionVisualType type, Vector2 position) {
        return std::ranges::any_of(bronze.items, [&](const RegionOverviewItem& item) {
            return item.itemType == type && item.position == position;
        });
    };
    EXPECT_TRUE(lies(RegionVisualType::YellowSun, RegionMapTutorial::BronzeSun));
    EXPECT_TRUE(lies(RegionVisualType::SecurityWarpGate, RegionMapTutorial::BronzeGate));
    // The fields come from the static area map and not from the region's item list, so they are
    // looked for separately from the sun and the gate.
    const auto& areas = RegionAreaMap::Get(RegionOverview::BronzeID).areas;
    for (const SectorType field : {SectorType::AsteroidField, SectorType::DebrisField}) {
        EXPECT_TRUE(std::ranges::count(areas, field, &AreaDefinition::Type) > 0) << EnumName(field);
    }
    EXPECT_TRUE(FindBy(world.regions, &RegionOverview::_id, RegionOverview::TutorialID));

    // The order matters from here on: the novice is asked before and after the flag is set, and
    // the veteran before their date of joining is changed.
    EXPECT_FALSE(novice.KnowsRegion(RegionOverview::BronzeID));
    EXPECT_TRUE(novice.KnowsRegion(RegionOverview::TutorialID));
    novice.hasFoundBronze = true;
    EXPECT_TRUE(novice.KnowsRegion(RegionOverview::BronzeID));
    EXPECT_TRUE(veteran.KnowsRegion(RegionOverview::BronzeID));
    // Puts the station's age one minute short of the trainee period. Were that period 7 days, the
    // station would be 6 days, 23 hours and 59 minutes old, and so still inside it.
    veteran.station.dateAdded = DateTime::UtcNow().AddDays(-Account::TraineeDays).AddMinutes(1);
    EXPECT_FALSE(veteran.KnowsRegion(RegionOverview::BronzeID)) << "still in its first days";
}

TEST_F(DemoWorldTest, EverythingThatTheCodexNamesIsInIt) {
    // Each check compares two truth values, so it works in both directions: an item fails if it
    // lacks the trait of its type, and also if it claims the trait of another.
    for (const auto& [id, item] : codex.items) {
        EXPECT_EQ(item->IsHardpoint(), item->type == ItemType::Weapon || item->type == ItemType::Fitting) << id;
        EXPECT_EQ(item->IsConsumable(), item->type == ItemType::Crate) << id;
        EXPECT_EQ(item->IsRigging() || item->IsCell(),
                  item->type == ItemType::Rigging || item->type == ItemType::PowerCell)
            << id;
        EXPECT_EQ(item->IsFleetSlot(), item->type == ItemType::FleetSlot) << id;
    }
    for (const auto& [id, crate] : codex.consumableDefinitions) {
        // Guaranteed and possible contents are joined into one inventory, so an item that a crate
        // yields only by chance must be known as well.
        ExpectItems(crate->WillContain() + crate->MayContain());
    }
    for (const auto& recipe : codex.craftingDefinitions) {
        ExpectReachable(recipe->requirement);
        ExpectItems(Codex::GetCraftingCost(*recipe, ItemQuality::Legendary).items);
    }
    for (const auto& recipe : codex.forgeItemDefinitions) {
        // The reward is turned into an inventory of one, so that the ingredients and the product
        // go through the same check.
        ExpectItems(recipe->cost + Inventory(recipe->reward._id, 1));
    }
    // Walks the enum and not the codex's list, so a hull that has an enum value but no definition
    // is found.
    for (const ShipHull hull : EnumValues<ShipHull>()) {
        EXPECT_TRUE(Codex::GetShipDefinition(hull)) << EnumName(hull);
    }
    for (const auto& upgrade : codex.shipUpgradeDefinitions) {
        ExpectReachable(upgrade->requirement);
        ExpectItems(upgrade->cost.items);
        // An upgrade climbs exactly one mark, from 1 to 2 for instance. A skipped mark or a step
        // sideways fails.
        EXPECT_EQ(Codex::GetShipDefinition(upgrade->newHull)->mark,
                  Codex::GetShipDefinition(upgrade->oldHull)->mark + 1);
        // The repair test further down passes over hulls without a repair cost, so it is here that
        // every upgraded hull is held to having one.
        EXPECT_TRUE(Codex::GetHullRepairCost(upgrade->newHull)) << upgrade->newHull;
    }
    for (const LeagueClass league : EnumValues<LeagueClass>()) {
        // Drops and goal rewards depend on the league, so each league is asked in turn.
        ExpectItem(Codex::GetDailyDrop(league, 2)._id);
        for (const auto& goal : codex.dailyMissionDefinitions->goalDefinitions) {
            ExpectItem(goal->GetReward(league)._id);
        }
    }
    for (const auto& mission : codex.instantMissions) {
        ExpectBattle(mission->battle);
    }
    // Hunts are kept in the world and not in the codex. To() gives them as plain values, hence the
    // dot where the missions above use an arrow.
    for (const auto& hunt : world.hunts.To<InstantHuntDefinition>()) {
        ExpectBattle(hunt.battle);
    }
}

/// A yard's times are those a player would believe: a hull takes minutes to hours to build, and a ship with any
/// damage at all takes a second or more to repair, where a small step of damage once read "0 sec" on its fleet's card.
TEST_F(DemoWorldTest, HullsTakeAYardsTimeToBuildAndAnyDamageSomeSecondsToRepair) {
    // Both limits are inclusive. Costs give their time in seconds, so the accepted range runs from
    // 300 to 43200; a purchase of 480 seconds, which is 8 minutes, passes.
    constexpr TimeSpan Shortest = TimeSpan::FromMinutes(5);
    constexpr TimeSpan Longest = TimeSpan::FromHours(12);
    // A list of pairs and not a map, so that a hull offered both as a purchase and as an upgrade
    // has both of its times checked.
    std::vector<std::pair<std::string, Cost>> offers;
    for (const auto& purchase : codex.shipPurchaseDefinitions) {
        offers.emplace_back(purchase->_id, purchase->cost);
    }
    for (const auto& upgrade : codex.shipUpgradeDefinitions) {
        offers.emplace_back(upgrade->newHull, upgrade->cost);
    }
    for (const auto& [id, cost] : offers) {
        EXPECT_GE(TimeSpan::FromSeconds(cost.time), Shortest) << id;
        EXPECT_LE(TimeSpan::FromSeconds(cost.time), Longest) << id;
    }
    for (const auto& [id, hull] : codex.shipDefinitions) {
        // Hulls for which the codex gives no repair cost have no time to check.
        if (!Codex::GetHullRepairCost(id)) {
            continue;
        }
        // One is the smallest step of damage above none, so if this takes at least a second to
        // repair, the shortest job is covered.
        Ship ship{.hull = id, .repair = 1};
        EXPECT_GE(ship.GetRepairCost().time, 1) << id;
    }
}

/// The ids that the client knows by name, whose items a demo must therefore have.
TEST_F(DemoWorldTest, HoldsEveryItemThatTheClientNames) {
    // These are complete ids, used as they stand. Adjacent string literals are joined with nothing
    // between them, so each line but the last must end in a space; otherwise the ids on either
    // side of the break would merge into one.
    const std::string singles = "credits corpcredit warcredit chips skp rcoup evntcredit "
                                "chullcorvette chulldestroyer chullbattleship chulltitan ore "
                                "helium3 pyrite loyalty oxi rcovettes rdestroyers rbattleships "
                                "rtitans rturtlearmor rturtleshield rpowerarmor rflack rparticle "
                                "rgauss rswarm rx10 renuke rtrigr rjav rrepd rminel rlight "
                                "rrepairweapons rfighterbays rpray regen rpdef rcrate1s rcrate2s "
                                "bm_armc bm_shic bm_dmac bm_shac bt_vulc bt_misc bt_psrc bt_swmc "
                                "bw_fbc bw_rrc bms_armc bms_shic bms_dmac bms_shac bts_vulc "
                                "bts_misc bts_psrc bts_swmc bws_fbc bws_rrc xenocry xenofrg "
                                "subturkeyi pulsecannonm3i swarm_sm3i";
    // Families whose ids are composed with a quality but no mark, which gives five ids for each.
    const std::string unmarked = "cresources ctech hullh hulle hulla ufc uwc subp cellp riggp "
                                 "subc subd subb subt celtre celbre celdre celcre celtar celbar "
                                 "celdar celcar celtida celbida celdida celcida celteda celbeda "
                                 "celdeda celceda celtnda celbnda celdnda celcnda rigtar rigbar "
                                 "rigdar rigcar rigteda rigbeda rigdeda rigceda rigtida rigbida "
                                 "rigdida rigcida rigtnda rigbnda rigdnda rigcnda cbountyreward "
                                 "ceventr cachieve fscpuadd fsexpadd fsresadd fstecadd fssaladd "
                                 "utbom warpkey";
    // Families that come in marks as well as qualities. Each gives fifteen ids: three marks in
    // five qualities.
    const std::string marked = "flack gauss particle jav pulseray railgun fighterbay pulsebomb "
                               "vulcancannon rocketpod shield armor powerarmor turtlearmor "
                               "turtleshield missile pulsecannon repairray selfrepair egenerator "
                               "aml aft swarm repd minel light x10 enuke trigre xenoray xenomis";
    // Families that are asked for in the Exotic quality alone, one id each, which is why the loop
    // over qualities below leaves Exotic out.
    const std::string exotic = "celdx celbx celtx celcx rigtx rigbx rigdx rigcx";

    std::vector<std::string> named{"xenorevm1c", "massdm1c"};
    std::ranges::copy(Strings::Split(singles, ' '), std::back_inserter(named));
    for (const std::string& family : Strings::Split(exotic, ' ')) {
        named.push_back(ItemIds::Compose(family, ItemQuality::Exotic));
    }
    for (const ItemQuality quality : {ItemQuality::Normal, ItemQuality::Good, ItemQuality::Excellent,
                                      ItemQuality::Masterpiece, ItemQuality::Legendary}) {
        // Asked for at mark 2 only, so it cannot join the marked families, which run through all
        // three.
        named.push_back(ItemIds::Compose("shockray", 2, quality));
        for (const std::string& family : Strings::Split(unmarked, ' ')) {
            named.push_back(ItemIds::Compose(family, quality));
        }
        for (const std::string& family : Strings::Split(marked, ' ')) {
            for (int mark = 1; mark <= 3; ++mark) {
                named.push_back(ItemIds::Compose(family, mark, quality));
            }
        }
    }
    for (const std::string& id : named) {
        ExpectItem(id);
    }
}

TEST_F(DemoWorldTest, ShopsAndEventsDealInKnownItems) {
    for (const StoreGroup& store : world.stores) {
        for (const auto& shelf : store.categorys) {
            for (const StoreItem& item : shelf.items) {
                // What a shelf item costs is itself paid in an item, so its id is checked with the
                // reward's. The ones are placeholders, as amounts are not looked at.
                ExpectItems({{item.cost._id, 1}, {item.reward._id, 1}});
            }
        }
    }
    for (const PurchaseItemDefinition& offer : world.offers) {
        ExpectItems(offer.inventory);
    }
    for (const auto& tiers : {world.events.front().scoreRewards, world.events.front().rankRewards}) {
        for (const GoalEventReward& tier : tiers) {
            ExpectItems(tier.reward);
        }
    }
}

TEST_F(DemoWorldTest, ADailyDropInTheMailIsTheOneThatTheDailyGoalsOffer) {
    const InventoryItem drop = veteran.station.dailyMissions.GetDropReward(veteran.station.League());
    const int dropDay = veteran.station.dailyMissions.dropDay;
    // Without any pending reward the loop below would check nothing and still pass.
    ASSERT_FALSE(veteran.pendingRewards.empty());
    for (const PendingReward& reward : veteran.pendingRewards) {
        if (reward.type == PendingRewardType::DailyDrop) {
            // The inner parentheses keep the macro from splitting its arguments at the comma
            // between the braces.
            EXPECT_EQ(reward.rewards, (Inventory{{drop._id, drop.amount}})) << reward._id;
            // Converted to local time first, because the day number then follows the local date.
            // At two hours ahead of UTC, 23:30 UTC is 01:30 on the following day, and counting in
            // UTC would be one day off.
            EXPECT_EQ(DailyMissions::DateTimeToEpochDay(reward.startAt.ToLocalTime()), dropDay) << reward._id;
        }
    }
}

TEST_F(DemoWorldTest, BothKindsOfAccountKeepToTheGamesLimits) {
    // The braces make copies of both stations, which is enough here as the checks only read them.
    for (const Station& station : {veteran.station, novice.station}) {
        ExpectItems(station.inventory);
        for (const auto& [id, ship] : station.fleetBay.ships) {
            ExpectLegalFit(*ship);
        }
        for (const auto& [id, level] : station.research) {
            EXPECT_LT(level, Codex::GetResearchDefinition(id)->levels.size()) << id;
        }
        EXPECT_EQ(station.fleetBay.fleets.size(), station.FleetCap());
        // Strictly below the hangar's size, so that some space is always left over.
        EXPECT_LT(station.fleetBay.HangerUsedSpace(), station.ShipHangerSize());
        EXPECT_GT(station.AvailableSkillPoints(), 0);
        EXPECT_TRUE(station.CanFleetFly(0));
    }
    EXPECT_EQ(world.CorporationOf(veteran)->Owner(), "Ann");
}

TEST_F(DemoWorldTest, ResidentsAreEachTheirOwnAndFlyFleetsThatAreNotThePlayers) {
    /// What a profile, a region and a duel show of a player.
    const auto face = [](const Account& account) {
        // Joins everything into one text, so that comparing two players becomes comparing two
        // strings, and a difference in any one figure, fleet name, hull or ship name is enough to
        // tell them apart.
        const Station& station = account.station;
        std::string shown = std::to_string(station.fleetBounty);
        const auto list = [&](const auto& table) {
            for (const auto& [id, value] : table) {
                shown += " " + std::string(id) + "=" + std::to_string(value);
            }
        };
        list(station.stats);
        list(station.achievements);
        list(station.research);
        for (int fleet = 0; fleet < static_cast<int>(station.fleetBay.fleets.size()); ++fleet) {
            shown += " " + station.fleetBay.fleets[fleet]->name + ":";
            const auto ships = station.GetFleet(fleet);
            for (const auto& ship : ships->ships) {
                shown += ship->hull + "/" + ship->name.value_or("") + ",";
            }
        }
        return shown;
    };
    // A second veteran, as the demo makes one for every registration.
    const Account& other = world.CreateAccount("Cora", AccountKind::Veteran);
    std::set<std::string> faces{face(veteran), face(other)};
    EXPECT_EQ(faces.size(), 2) << face(veteran);
    for (const Account& resident : world.accounts) {
        // Both veterans are in the set already and would clash with themselves. They are
        // recognised by address, since the loop runs over the very objects that the references
        // name.
        if (&resident == &veteran || &resident == &novice || &resident == &other) {
            continue;
        }
        // insert reports false when an equal text is already there, so each resident is compared
        // with both veterans and with every resident before them.
        EXPECT_TRUE(faces.insert(face(resident)).second) << resident.Id() << " looks like another: " << face(resident);
        const auto& fleets = resident.station.fleetBay.fleets;
        // An ASSERT, because the lines below reach for fleets 0 and 1 directly.
        ASSERT_GE(fleets.size(), 2) << resident.Id();
        // A region, a duel and a replay show the first fleet, and the bay holds at least one more.
        EXPECT_FALSE(resident.station.GetFleet(0)->ships.empty()) << resident.Id();
        EXPECT_FALSE(resident.station.GetFleet(1)->ships.empty()) << resident.Id();
        EXPECT_NE(fleets[0]->name, veteran.station.fleetBay.fleets[0]->name) << resident.Id();
        for (const auto& [key, ship] : resident.station.fleetBay.ships) {
            ExpectLegalFit(*ship);
            EXPECT_FALSE(ship->hardpoints.empty()) << resident.Id() << " " << ship->hull;
        }
    }
    std::set<int> bounties;
    for (const Account& resident : world.accounts) {
        bounties.insert(resident.station.fleetBounty);
    }
    EXPECT_GT(bounties.size(), 1) << "the bounties placed on them";
}

TEST_F(DemoWorldTest, EveryCommandersRecordAgreesWithTheirReportsTheFeedAndTheirFleet) {
    world.CreateAccount("Cora", AccountKind::Veteran);
    // What the mail's battle reports and the feed's bounty lines tell of each commander.
    std::map<std::string, int> bestReported;
    std::map<std::string, std::int64_t> placedBy;
    std::map<std::string, std::int64_t> placedOn;
    std::map<std::string, int> lastTotalOn;
    for (const Account& account : world.accounts) {
        for (const auto& [box, letters] : account.mail) {
            for (const MailBoxItem& letter : letters) {
                // Both arms of the choice must have one type, so a letter without a report gives
                // an empty list and the loop body is skipped for it.
                for (const BattleReportFleet& fleet :
                     letter.battleReport ? letter.battleReport->fleets : std::vector<BattleReportFleet>{}) {
                    bestReported[fleet.owner] = std::max(bestReported[fleet.owner], fleet.score);
                }
            }
        }
    }
    for (const FeedItem& item : world.feed) {
        if (const auto& bounty = item.bountyPlaced) {
            placedBy[bounty->placedBy] += bounty->amount;
            placedOn[bounty->placedOn] += bounty->amount;
            // The amounts above are added up, but this is overwritten, so after the loop it holds
            // the total from the latest line in feed order.
            lastTotalOn[bounty->placedOn] = bounty->total;
        }
    }
    ASSERT_FALSE(bestReported.empty());
    ASSERT_GE(placedOn["Ann"] + placedOn["Cora"], 2 * Codex::instance->FleetBountyMin) << "on both veterans";

    std::vector<const Account*> commanders;
    for (const auto* accounts : {&world.accounts, &world.farCommanders}) {
        for (const Account& account : *accounts) {
            commanders.push_back(&account);
        }
    }
    for (const Account* const commander : commanders) {
        const Account& account = *commander;
        const Station& station = account.station;
        const auto stat = [&](const std::string& key) { return station.stats.GetStat(key); };
        const std::string& id = account.Id();
        // An upper bound and not an equality, which leaves room for battles counted as neither won
        // nor lost.
        EXPECT_LE(stat(Stats::BattlesWon) + stat(Stats::BattlesLost), stat(Stats::TotalBattles)) << id;
        EXPECT_GE(stat(Stats::HighestBattleScore), bestReported[id]) << id;
        EXPECT_LE(stat(Stats::TotalOreMined), stat(Stats::TotalOre)) << id;
        // At most one drop for each day since the station was founded: nine are possible after
        // nine and a half days, ten are not.
        EXPECT_LE(stat(Stats::DailyMissionsCollectedDailyDrops), (DateTime::UtcNow() - station.dateAdded).TotalDays())
            << id;
        EXPECT_GE(stat(Stats::TotalBountyRecived), station.fleetBounty) << id;
        EXPECT_GE(stat(Stats::TotalBountyRecived), placedOn[id]) << id;
        EXPECT_GE(stat(Stats::TotalBountyPlaced), placedBy[id]) << id;
        // Unless the fleet has been beaten since, and the bounty collected.
        if (lastTotalOn.contains(id)) {
            EXPECT_LE(station.fleetBounty, lastTotalOn[id]) << id;
        }
    }
}

TEST_F(DemoWorldTest, AVeteransRecordIsTheirOwnWhoeverRegisteredBefore) {
    World other;
    const World::CodexInUse otherLent{other};
    // Here another veteran registers ahead of Ann, while in the fixture's world Ann came first.
    // The two Anns differ in nothing but who was there before them.
    other.CreateAccount("Cora", AccountKind::Veteran);
    const Station& late = other.CreateAccount("Ann", AccountKind::Veteran).station;

    EXPECT_EQ(late.fleetBounty, veteran.station.fleetBounty) << "the bounty placed on the fleet";
    // Which residents were free to meet them, and so what each battle and trip brought, follows from what the
    // veterans before them booked; their battles and how they ended are their own.
    for (const char* figure : {Stats::TotalBattles, Stats::BattlesWon, Stats::BattlesLost}) {
        EXPECT_EQ(late.stats.GetStat(figure), veteran.station.stats.GetStat(figure)) << figure;
    }
}

TEST_F(DemoWorldTest, EveryStationHoldsOnlyWhatItsResearchReachesAndModulesWithinItsControlCentre) {
    // A second veteran, whose ships are drawn from other hulls than the first's.
    world.CreateAccount("Cora", AccountKind::Veteran);
    const auto needed = ResearchNeeded();
    for (const Account& account : world.accounts) {
        const Station& station = account.station;
        // An id with no entry needs no research and passes. The message after the check is
        // evaluated only on failure, and a failure implies that an entry was found, so it may read
        // that entry.
        const auto expectReached = [&](const std::string& id, const std::string& commonId) {
            const auto found = needed.find(commonId);
            // The corvettes that a new commander is handed come before any research.
            EXPECT_TRUE(&account == &novice || found == needed.end() || station.research.HasUnlocked(found->second))
                << account.Id() << " holds " << id << " without " << found->second._id << " " << found->second.level;
        };
        for (const auto& [id, count] : station.inventory) {
            expectReached(id, Codex::GetItemDefinition(id)->CommonID());
        }
        for (const auto& [key, ship] : station.fleetBay.ships) {
            expectReached(ship->hull, ship->hull);
            for (const std::string& id : ship->hardpoints) {
                // An empty slot names no item, so there is no definition to look up.
                if (!id.empty()) {
                    expectReached(id, Codex::GetItemDefinition(id)->CommonID());
                }
            }
        }
        // The windows show levels from 1, and the control centre's bonus is the highest shown level of the others.
        const int limit = station.GetBonus(StationBonus::ControlModuleLevel);
        for (const StationModule& module : station.modules) {
            // The stored level is one below the shown one. With a limit of 5, a stored level of 4
            // is shown as 5 and passes, and 5 fails. The control centre sets the limit and is
            // exempt from it.
            EXPECT_TRUE(module.type == ModuleType::ControlCenter || module.level + 1 <= limit)
                << account.Id() << " " << EnumName(module.type) << " " << module.level;
        }
    }
    EXPECT_EQ(world.CorporationOf(novice), nullptr);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
