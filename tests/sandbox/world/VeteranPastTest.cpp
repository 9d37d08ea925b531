/*
 * Creates veteran accounts in sandbox worlds and checks that the past each one is given agrees
 * with itself and differs from the pasts of other veterans. The fixture sets up a clock, a world
 * and two veterans, Ann and Cora, and tests that need more create them in their own bodies, so Ann
 * and Cora come first there. The tests then read the finished accounts through the mail and fleet
 * helpers, or through lambdas that boil a station down to values that can be compared. No test
 * moves the clock, so "now" is the moment of registration throughout. Tests that need another
 * start date or a longer past build their own clock and world instead.
 */
#include "sandbox/world/World.h"

#include "sandbox/world/DemoContent.h"

#include "base/EnumNames.h"
#include "base/Strings.h"
#include "base/TimeSource.h"
#include "model/codex/ItemIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// TEST_F bodies derive from this class and so reach its protected helpers. ExpectAllWhilePlaying
// is public because a plain TEST, which does not derive from it, calls it by the class name.
class VeteranPastTest : public testing::Test {
protected:
    /// Every letter and report in the mail, by its mailbox's correspondent.
    static std::vector<std::pair<std::string, const MailBoxItem*>> Mail(const Account& account) {
        std::vector<std::pair<std::string, const MailBoxItem*>> all;
        for (const auto& [box, items] : account.mail) {
            // Bound by reference on purpose: the result keeps the item's address, and a copy would
            // be gone after each pass. The pointers lead into the account's own mail, so use them
            // before that mail changes.
            for (const MailBoxItem& item : items) {
                // The name is taken from the mailbox and not from the letter's sender_id, which
                // lets a test hold the two against each other.
                all.emplace_back(account.mailboxes.mailboxes.At(box).sender_id, &item);
            }
        }
        return all;
    }

    static std::vector<std::string> FleetNames(const Account& account) {
        std::vector<std::string> names;
        for (const auto& fleet : account.station.fleetBay.fleets) {
            names.push_back(fleet->name);
        }
        return names;
    }

    /// The report of their latest battle.
    static const BattleReport& ReportOf(const Account& account) {
        const BattleReport* latest = nullptr;
        for (const auto& [correspondent, item] : Mail(account)) {
            // The first report met is taken whatever its date, and after that only one with a
            // later start replaces it, so of two that start together the earlier in the mail
            // stays.
            if (item->battleReport && (!latest || item->battleReport->startAt > latest->startAt)) {
                latest = &*item->battleReport;
            }
        }
        if (!latest) {
            // A function that returns a reference has nothing to give back here, and gtest's
            // ASSERT macros work only in functions returning void. The exception fails the test
            // that asked.
            throw std::logic_error("No report in the mail of " + account.Id());
        }
        // The list made by Mail is gone by now, but it held only pointers. The report itself lives
        // in the account's mail and is good for as long as that is unchanged.
        return *latest;
    }

public:
    /// Every letter to the veteran was written while its writer played, everyone in each of their battles played
    /// throughout it, and none of their battles overlaps another.
    static void ExpectAllWhilePlaying(World& world, const Account& veteran) {
        std::vector<const BattleReport*> reports;
        for (const auto& [correspondent, item] : Mail(veteran)) {
            if (item->battleReport) {
                // A correspondent whose name starts with an underscore, such as "_system", is no
                // commander and has no times of play to check. Any other must have an account in
                // this world, since the result of the lookup is used at once.
                reports.push_back(&*item->battleReport);
            } else if (!correspondent.starts_with('_')) {
                EXPECT_TRUE(world.FindAccount(correspondent)->timeline.IsPresent(item->dateAdded))
                    << correspondent << " wrote while away: " << item->message;
            }
        }
        // Once sorted by start, comparing each battle with the one before it is enough to rule out
        // any overlap. One that ends at 10:12 may be followed by one that starts at 10:12, but not
        // by one that starts at 10:11.
        std::ranges::sort(reports, std::less(), &BattleReport::startAt);
        for (std::size_t battle = 0; battle < reports.size(); ++battle) {
            const BattleReport& report = *reports[battle];
            for (const BattleReportFleet& fleet : report.fleets) {
                const Account* commander = world.FindAccount(fleet.owner);
                // An owner without an account in this world has no timeline to ask and is passed
                // over. For the others the end of a visit no longer counts as present, as
                // TimelineTest expects: a visit from 12:00 to 12:10 covers a battle that ends at
                // 12:09, not one that ends at 12:10.
                if (commander) {
                    EXPECT_TRUE(commander->timeline.IsPresent(report.startAt) &&
                                commander->timeline.IsPresent(report.endAt))
                        << fleet.owner << " fought " << report._id.value_or("") << " while away";
                }
            }
            if (battle > 0) {
                EXPECT_GE(report.startAt, reports[battle - 1]->endAt) << veteran.Id() << " in two battles at once";
            }
        }
    }

protected:
    // The order of these members matters, as they are built from top to bottom: the clock stands
    // before the world is made, the codex is lent before any account is created, and Ann registers
    // before Cora. They are taken down in reverse, so the loan ends before the world does.
    ManualTimeSource time;
    World world;
    const World::CodexInUse lent{world};
    // These references stay in use while tests create further accounts. That works because the
    // world keeps its accounts in a std::deque, which does not move its elements when one is added
    // at an end; a vector would leave them dangling.
    Account& ann = world.CreateAccount("Ann", AccountKind::Veteran);
    Account& cora = world.CreateAccount("Cora", AccountKind::Veteran);
};

} // namespace

TEST_F(VeteranPastTest, TwoVeteransShareNoLetterNorReportAndTheirStationsAreDrawnApart) {
    std::set<std::pair<std::string, std::string>> annLetters;
    std::set<std::string> annCorrespondents;
    for (const auto& [correspondent, item] : Mail(ann)) {
        // Sender and text together make the key, so the same words from two different senders pass
        // here. The test of ten veterans further down compares the words alone.
        annLetters.emplace(item->sender_id, item->message);
        annCorrespondents.insert(correspondent);
    }
    std::size_t shared = 0;
    for (const auto& [correspondent, item] : Mail(cora)) {
        // Reports and letters that carry items are left out of the comparison.
        if (!item->battleReport && !item->items) {
            EXPECT_FALSE(annLetters.contains({item->sender_id, item->message})) << item->message;
            // Adds one for each letter, not for each correspondent: three letters to Cora from one
            // person who also wrote to Ann count three. If Ann has 6 correspondents, Cora may have
            // at most 5 such letters.
            shared += annCorrespondents.contains(correspondent);
        }
    }
    EXPECT_LT(shared, annCorrespondents.size()) << "every correspondent the same";
    // A device remembers by mailbox id what it has read, so Cora, signing in after Ann on it, would find hers read.
    for (const auto& [box, items] : cora.mail) {
        EXPECT_FALSE(ann.mail.Contains(box)) << box;
    }
    EXPECT_NE(ReportOf(ann)._id, ReportOf(cora)._id);
    EXPECT_NE(ReportOf(ann).startAt, ReportOf(cora).startAt);

    // Lists the figures in a fixed order, so that the same index means the same figure for both
    // stations. The length depends on the number of modules and of ships in fleet 1, which is why
    // the sizes are asserted equal before the lists are walked together.
    const auto drawn = [](const Station& station) {
        std::vector<std::int64_t> figures;
        for (const char* id : {"credits", "ore", "pyrite", "chips", "pulsecannonm1c", "cresourcesu"}) {
            figures.push_back(station.inventory.CountOf(id));
        }
        for (const StationModule& module : station.modules) {
            figures.push_back(module.level);
        }
        for (int fleet = 0; fleet < 3; ++fleet) {
            figures.push_back(station.fleetBay.fleets.at(fleet)->exp);
        }
        // Held in a local so that the handle lives through the loop. Before C++23, a temporary
        // inside the loop's range expression is destroyed before the first pass.
        const Shared<StationFleet> damaged = station.GetFleet(1);
        for (const Shared<Ship>& ship : damaged->ships) {
            figures.push_back(ship->repair);
        }
        return figures;
    };
    const std::vector<std::int64_t> annFigures = drawn(ann.station);
    const std::vector<std::int64_t> coraFigures = drawn(cora.station);
    ASSERT_EQ(annFigures.size(), coraFigures.size());
    // Most figures differ; a few may meet by chance.
    std::size_t same = 0;
    for (std::size_t figure = 0; figure < annFigures.size(); ++figure) {
        same += annFigures[figure] == coraFigures[figure];
    }
    // Whole-number division: with 30 or 31 figures the limit is 10, so at most 9 may be equal.
    EXPECT_LT(same, annFigures.size() / 3);
    EXPECT_NE(ann.station.inventory, cora.station.inventory);
    // Nor are their jobs at the same point: the clock stands still here, so equal starts would be one script.
    EXPECT_NE(ann.station.production.research->start, cora.station.production.research->start);
    // Reading these starts requires both stations to have a research and a drone job under way.
    EXPECT_NE(ann.station.production.droneM->start, cora.station.production.droneM->start);
}

TEST_F(VeteranPastTest, VeteransRegisteredOneAfterAnotherShareNoThreadNorFleetPatternNorGiftAndEachHasLost) {
    // Bob registers between Cora and Dana, so the differences must also hold for two veterans with
    // a new player between them.
    world.CreateAccount("Bob", AccountKind::NewPlayer);
    // Elements in braces are evaluated from left to right, so Dana is sure to register before Eli,
    // and the list is in order of registration.
    const std::vector<const Account*> veterans{&ann, &cora, &world.CreateAccount("Dana", AccountKind::Veteran),
                                               &world.CreateAccount("Eli", AccountKind::Veteran)};
    // A letter's outline is its words after the greeting, with every name of the world and every number blotted out,
    // so that one text told with other names is still the same.
    std::vector<std::string> names;
    // Gathered only after all four veterans exist, so that their fleets and ships are included. A
    // new kind of name that letters may mention has to be added here too; otherwise one text told
    // with two such names would look like two texts, and the comparison would miss it.
    for (const std::deque<Account>* commanders : {&world.accounts, &world.farCommanders}) {
        for (const Account& commander : *commanders) {
            names.push_back(commander.Id());
            for (const auto& fleet : commander.station.fleetBay.fleets) {
                names.push_back(fleet->name);
            }
            for (const auto& [id, ship] : commander.station.fleetBay.ships) {
                names.push_back(ship->name.value_or(""));
            }
        }
    }
    for (const Corporation& corporation : world.corporations) {
        names.push_back(corporation._id);
        for (const RegionBuilding& building : corporation.buildings) {
            names.push_back(building.name);
        }
    }
    // An empty name is found at every position, so the replacing loop below would insert stars for
    // ever.
    std::erase(names, "");
    // Longest first, because one name may be part of another. With "Star" and "Star Wolf",
    // replacing "Star" first would leave "* Wolf", and the longer name would no longer be found.
    std::ranges::sort(names, std::greater(), &std::string::size);
    const auto outlines = [&](const Account& veteran) {
        std::set<std::vector<std::string>> threads;
        for (const auto& [box, items] : veteran.mail) {
            std::vector<std::string> thread;
            for (const MailBoxItem& item : items) {
                // Cuts off the greeting line, which names the reader. Without a line break, find
                // gives npos, adding 1 wraps it round to 0, and the whole message is kept.
                std::string words = item.message.substr(item.message.find('\n') + 1);
                for (const std::string& name : names) {
                    // The search goes on from the star just written, so names in a row are all
                    // caught: "DaxDax" becomes "*Dax" and then "**".
                    for (std::size_t at = words.find(name); at != std::string::npos; at = words.find(name, at)) {
                        words.replace(at, name.size(), "*");
                    }
                }
                // "Lost 12 ships" and "Lost 7 ships" come out alike. The cast is needed because
                // isdigit is undefined for negative values, which a plain char can hold for
                // letters beyond ASCII.
                std::erase_if(words, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
                thread.push_back(words);
            }
            // The first item decides for the whole mailbox: one that opens with a report or with
            // items is left out, whatever follows it. Each mailbox must hold at least one item for
            // front() to be valid.
            if (!items.front().battleReport && !items.front().items) {
                threads.insert(thread);
            }
        }
        return threads;
    };
    // How each fleet's ships are hit, by their places: whole, scratched, damaged or in the red.
    const auto wear = [](const Account& veteran, int fleet) {
        std::vector<int> bands;
        const Shared<StationFleet> ships = veteran.station.GetFleet(fleet);
        for (const Shared<Ship>& ship : ships->ships) {
            // Here repair grows with the damage: 0 is whole, 1 to 24 scratched, 25 to 75 damaged,
            // and 76 or more in the red. The bands stay in the order of the ships, so the same
            // damage on other places makes another pattern.
            bands.push_back(ship->repair == 0 ? 0 : ship->repair < 25 ? 1 : ship->repair <= 75 ? 2 : 3);
        }
        return bands;
    };
    // What each fleet is made of, ship by ship: its class and what is fitted to it. Hulls of a class are picked from
    // what the yard can build, so two fleets of one make could fly different hulls by chance.
    const auto make = [](const Account& veteran, int fleet) {
        std::vector<std::pair<ShipCategory, std::vector<std::string>>> ships;
        const Shared<StationFleet> made = veteran.station.GetFleet(fleet);
        for (const Shared<Ship>& ship : made->ships) {
            ships.emplace_back(ship->Definition()->category, ship->hardpoints);
        }
        return ships;
    };
    const auto spares = [](const Account& veteran) {
        // A multiset ignores the order in which the hangar lists its ships but keeps their number,
        // so two spares of one make differ from a single one.
        std::multiset<std::string> hulls;
        for (const auto& [id, ship] : veteran.station.fleetBay.ships) {
            // A negative fleet number marks a ship that belongs to no fleet.
            if (ship->fleet < 0) {
                hulls.insert(EnumName(ship->Definition()->category) + " " + Strings::Join(ship->hardpoints, ","));
            }
        }
        return hulls;
    };
    const auto gifts = [](const Account& veteran) {
        std::vector<std::string> titles;
        for (const PendingReward& reward : veteran.pendingRewards) {
            titles.push_back(reward.title);
        }
        return titles;
    };
    // Compares neighbours only: Ann with Cora, Cora with Dana, Dana with Eli. Ann and Dana may
    // well have something in common without failing here.
    for (std::size_t next = 1; next < veterans.size(); ++next) {
        const Account& one = *veterans[next - 1];
        const Account& other = *veterans[next];
        const auto theirs = outlines(other);
        for (const std::vector<std::string>& thread : outlines(one)) {
            EXPECT_FALSE(theirs.contains(thread)) << one.Id() << " and " << other.Id() << ": " << thread.front();
        }
        // Covers the first three fleets. The fourth, the reserve, is compared by its number of
        // ships in the test of yards and awards.
        for (int fleet = 0; fleet < 3; ++fleet) {
            EXPECT_NE(wear(one, fleet), wear(other, fleet)) << one.Id() << " and " << other.Id() << ", fleet " << fleet;
            EXPECT_NE(make(one, fleet), make(other, fleet)) << one.Id() << " and " << other.Id() << ", fleet " << fleet;
        }
        // The first fleet's strength, as its card shows it, tells one make from another.
        EXPECT_NE(one.station.GetFleet(0)->RatingLevel(), other.station.GetFleet(0)->RatingLevel())
            << one.Id() << " and " << other.Id();
        EXPECT_NE(spares(one), spares(other)) << one.Id() << " and " << other.Id();
        const std::vector<std::string> oneGifts = gifts(one);
        const std::vector<std::string> otherGifts = gifts(other);
        ASSERT_EQ(oneGifts.size(), otherGifts.size());
        // Gifts are compared place by place, so a title may come first for one veteran and second
        // for the other. The size check above keeps the index within both lists.
        for (std::size_t gift = 0; gift < oneGifts.size(); ++gift) {
            EXPECT_NE(oneGifts[gift], otherGifts[gift]) << one.Id() << " and " << other.Id();
        }
    }
    for (const Account* veteran : veterans) {
        const Stats& stats = veteran->station.stats;
        EXPECT_GT(stats.GetStat(Stats::BattlesLost), 0) << veteran->Id();
        // Together with the line above this asks for at least one loss and two wins: 1 won and 1
        // lost would fail.
        EXPECT_GT(stats.GetStat(Stats::BattlesWon), stats.GetStat(Stats::BattlesLost)) << veteran->Id();
    }
}

TEST_F(VeteranPastTest, EveryMakeOfAVeteransYardKeepsWhatTheWindowsShowOffAndItsFleetsByTheirStanding) {
    // Enough veterans in a row that every make of every fleet comes round.
    std::vector<const Account*> veterans{&ann, &cora};
    // Makes eight veterans with Ann and Cora. If more makes are added to the yard, more names may
    // be needed here, or some make could go unchecked.
    for (const char* name : {"Dana", "Eli", "Kit", "Lou", "Max", "Nell"}) {
        veterans.push_back(&world.CreateAccount(name, AccountKind::Veteran));
    }
    const auto slots = [](const Ship& ship, ItemType type) {
        return std::ranges::count_if(ship.hardpoints, [&](const std::string& id) {
            // A free slot is an empty id and must be skipped before the lookup, as it names no
            // item in the codex.
            return !id.empty() && CodexDefinition::instance->items.At(id)->type == type;
        });
    };
    for (const Account* veteran : veterans) {
        SCOPED_TRACE(veteran->Id());
        const Station& station = veteran->station;
        const Shared<StationFleet> leading = station.GetFleet(0);
        const std::vector<Shared<Ship>>& first = leading->ships;
        // Guards the indexing of the three ships below. An ASSERT leaves the whole test, so the
        // veterans after this one are then not looked at.
        ASSERT_EQ(first.size(), 3U);
        const Ship& leader = *first[0];
        EXPECT_EQ(leader.Definition()->category, ShipCategory::Battleship);
        EXPECT_TRUE(leader.rigging && !leader.cells.empty() && leader.subsystem);
        for (const Shared<Ship>& ship : first | std::views::drop(1)) {
            EXPECT_EQ(ship->Definition()->category, ShipCategory::Destroyer) << ship->hull;
            // As many weapons as the hull has slots for them, so neither escort has a weapon slot
            // free.
            EXPECT_EQ(slots(*ship, ItemType::Weapon), ship->Definition()->weaponHardpoints) << ship->hull;
        }
        const Ship& armed = *first[1];
        EXPECT_TRUE(armed.rigging && armed.subsystem) << armed.hull;
        EXPECT_EQ(std::ssize(armed.cells), armed.Definition()->cellHardpoints) << armed.hull;
        // The one that the shipyard's windows refit: one fitting, the next slot free, rigging and a cell to be had.
        const Ship& open = *first[2];
        EXPECT_EQ(slots(open, ItemType::Fitting), 1) << open.hull;
        EXPECT_GT(open.Definition()->fittingHardpoints, 1) << open.hull;
        // Whether the hull can take rigging is asked as well, since one that cannot would also
        // show none. The same goes for the checks around it: a hull with 3 fitting slots passes
        // with 1 filled, while a hull with a single slot fails.
        EXPECT_TRUE(open.Definition()->hasRigging && !open.rigging) << open.hull;
        EXPECT_EQ(open.Definition()->cellHardpoints, 1) << open.hull;
        EXPECT_TRUE(open.cells.empty() && !open.subsystem) << open.hull;

        for (int fleet = 1; fleet < 3; ++fleet) {
            EXPECT_GT(station.GetFleet(0)->RatingLevel(), station.GetFleet(fleet)->RatingLevel()) << "fleet " << fleet;
            EXPECT_GT(station.fleetBay.fleets.at(0)->exp, station.fleetBay.fleets.at(fleet)->exp) << "fleet " << fleet;
        }
        // The second and third fleets may be equal in rating, whereas the first must be above
        // both, and experience must fall strictly from each fleet to the next.
        EXPECT_GE(station.GetFleet(1)->RatingLevel(), station.GetFleet(2)->RatingLevel());
        EXPECT_GT(station.fleetBay.fleets.at(1)->exp, station.fleetBay.fleets.at(2)->exp);
        const auto spares =
            std::ranges::count_if(station.fleetBay.ships, [](const auto& entry) { return entry.second->fleet < 0; });
        EXPECT_GE(spares, 3) << "a few spare hulls in the hangar";
    }
}

TEST_F(VeteranPastTest, VeteransRegisteredOneAfterAnotherHaveYardsServiceAwardsAndSystemMailOfTheirOwn) {
    world.CreateAccount("Bob", AccountKind::NewPlayer);
    const std::vector<const Account*> veterans{&ann, &cora, &world.CreateAccount("Dana", AccountKind::Veteran),
                                               &world.CreateAccount("Eli", AccountKind::Veteran)};
    const DateTime now = DateTime::UtcNow();
    const auto shipNames = [](const Account& veteran) {
        std::multiset<std::string> names;
        for (const auto& [id, ship] : veteran.station.fleetBay.ships) {
            // An unnamed ship goes in as an empty string and is then treated like any other name:
            // two in one yard, or one in each of two neighbouring yards, fail as a shared name.
            names.insert(ship->name.value_or(""));
        }
        return names;
    };
    // Which fleets carry a boost, and of which kind.
    const auto boosts = [](const Account& veteran) {
        std::set<std::pair<std::size_t, std::string>> fitted;
        const auto& fleets = veteran.station.fleetBay.fleets;
        for (std::size_t fleet = 0; fleet < fleets.size(); ++fleet) {
            if (const auto& slot = fleets[fleet]->primarySlot) {
                EXPECT_TRUE(slot->IsActive()) << veteran.Id() << ", fleet " << fleet;
                // The fleet's place is part of the entry, so the same kind of boost fitted to
                // fleet 0 for one veteran and to fleet 1 for another counts as a difference.
                fitted.emplace(fleet, CodexDefinition::instance->items.At(slot->_id)->CommonID());
            }
        }
        return fitted;
    };
    const auto systemLetters = [](const Account& veteran) {
        std::set<std::string> texts;
        const auto box = veteran.mailboxes.GetMailboxIdBySender("_system");
        // Without a system mailbox this walks an empty list. The result is then empty, and the
        // ASSERT_FALSE below catches that for the first of each pair, instead of letting it pass
        // as nothing shared.
        for (const MailBoxItem& letter : box ? veteran.mail.At(*box) : std::vector<MailBoxItem>{}) {
            texts.insert(letter.message);
        }
        return texts;
    };
    const auto daysServed = [&](const Account& veteran) {
        // The cast drops the part of a day: 40.9 days count as 40. As this is also the limit for
        // daily rewards below, rounding down keeps that limit strict.
        return static_cast<int>((now - veteran.station.dateAdded).TotalDays());
    };
    const auto awards = [](const Account& veteran) {
        std::map<std::string, int> levels;
        for (const auto& achievement : CodexDefinition::instance->achievementDefinitions) {
            levels[achievement->_id] = veteran.station.achievements.GetLevel(achievement->_id);
        }
        return levels;
    };
    for (std::size_t next = 1; next < veterans.size(); ++next) {
        const Account& one = *veterans[next - 1];
        const Account& other = *veterans[next];
        SCOPED_TRACE(one.Id() + " and " + other.Id());
        const std::vector<std::string> theirs = FleetNames(other);
        for (const std::string& name : FleetNames(one)) {
            EXPECT_EQ(std::ranges::count(theirs, name), 0) << "both have a fleet named " << name;
        }
        const std::multiset<std::string> otherShips = shipNames(other);
        for (const std::string& name : shipNames(one)) {
            EXPECT_FALSE(otherShips.contains(name)) << "both have a ship named " << name;
        }
        EXPECT_NE(boosts(one), boosts(other));
        EXPECT_NE(one.station.GetFleet(3)->ShipCount(), other.station.GetFleet(3)->ShipCount()) << "the reserve";
        ASSERT_FALSE(systemLetters(one).empty());
        for (const std::string& letter : systemLetters(one)) {
            EXPECT_FALSE(systemLetters(other).contains(letter)) << letter;
        }
        EXPECT_NE(daysServed(one), daysServed(other));
        EXPECT_NE(awards(one), awards(other));
    }
    const int mrr = CodexDefinition::instance->dailyMissionDefinitions->majorRewardRequirement;
    for (const Account* veteran : veterans) {
        SCOPED_TRACE(veteran->Id());
        const Station& station = veteran->station;
        const std::multiset<std::string> names = shipNames(*veteran);
        for (const std::string& name : names) {
            EXPECT_EQ(names.count(name), 1U) << "two ships named " << name;
        }
        EXPECT_FALSE(boosts(*veteran).empty());
        // Their station stood within the world's past, before anything they did, and before they joined.
        EXPECT_GT(station.dateAdded, now.AddDays(-World::FullPast));
        EXPECT_GE(station.corporation->dateJoined, station.dateAdded);
        for (const auto& [correspondent, item] : Mail(*veteran)) {
            // For a report the start of the battle counts, because its letter is dated at the
            // battle's end. A battle begun before the station stood could otherwise pass by ending
            // after it.
            EXPECT_GT(item->battleReport ? item->battleReport->startAt : item->dateAdded, station.dateAdded)
                << item->message;
        }
        // A daily reward is collected at most once a day, and a major one once for so many goals.
        const Stats& stats = station.stats;
        EXPECT_LE(stats.GetStat(Stats::DailyMissionsCollectedDailyDrops), daysServed(*veteran));
        EXPECT_LE(stats.GetStat(Stats::DailyMissionsCollectedDailyGoals),
                  stats.GetStat(Stats::DailyMissionsCollectedDailyDrops));
        // Each count is capped by the one before it: drops by days served, goals by drops, major
        // rewards by goals. The division drops the remainder: if 5 goals were required, 23 goals
        // would allow 4 major rewards.
        EXPECT_LE(stats.GetStat(Stats::DailyMissionsCollectedMajorRewards),
                  stats.GetStat(Stats::DailyMissionsCollectedDailyGoals) / mrr);
    }
}

TEST_F(VeteranPastTest, VeteransRegisteredOneAfterAnotherNeverGetTheSameLetter) {
    // By its words alone: the same text from another correspondent is the same letter to players who compare.
    std::map<std::string, std::string> firstTo;
    for (const char* name : {"Ann", "Cora", "Dana", "Eli", "Kit", "Lou", "Max", "Nell", "Oz", "Pia"}) {
        // Ann and Cora already exist from the fixture and are looked up; the other eight are
        // created as their turn comes.
        const Account& veteran =
            world.FindAccount(name) ? *world.FindAccount(name) : world.CreateAccount(name, AccountKind::Veteran);
        for (const auto& [correspondent, item] : Mail(veteran)) {
            if (correspondent.starts_with('_')) {
                continue;
            }
            // When the text is already there, emplace changes nothing and returns the earlier
            // entry, which still names its first reader. The same text twice in one veteran's own
            // mail is therefore let through.
            const auto [first, isNew] = firstTo.emplace(item->message, name);
            EXPECT_TRUE(isNew || first->second == name)
                << name << " and " << first->second << " both got \"" << item->message << "\"";
        }
    }
}

TEST_F(VeteranPastTest, EveryLetterIsFromAResidentGreetsItsReaderAndNamesOnlyTheirOwnFleets) {
    const Account& novice = world.CreateAccount("Bob", AccountKind::NewPlayer);
    // Runs both ways round, so that each veteran's mail is searched for the other's fleets.
    for (const auto& [veteran, other] : {std::pair(&ann, &cora), std::pair(&cora, &ann)}) {
        std::size_t letters = 0;
        std::size_t naming = 0;
        for (const auto& [correspondent, item] : Mail(*veteran)) {
            if (correspondent.starts_with('_')) {
                continue;
            }
            ++letters;
            EXPECT_EQ(item->sender_id, correspondent) << veteran->Id() << ": " << item->message;
            // The reader's name is in the greeting on the first line, and nowhere else.
            const std::size_t greeting = item->message.find('\n');
            // Has to stop the test: with npos the first check below would search the whole message
            // and the second nothing at all, so a letter without a greeting line could pass both.
            ASSERT_NE(greeting, std::string::npos) << item->message;
            EXPECT_NE(item->message.substr(0, greeting).find(veteran->Id()), std::string::npos) << item->message;
            // Looks from the line break to the end for the bare characters, not for a whole word.
            // For Ann, a text with "Annual" in it would fail too.
            EXPECT_EQ(item->message.find(veteran->Id(), greeting), std::string::npos) << item->message;
            // Plain words, with no markup and no key of the texts.
            EXPECT_EQ(item->message.find_first_of("<>{}"), std::string::npos) << item->message;
            const Account* writer = world.FindAccount(item->sender_id);
            ASSERT_TRUE(writer) << item->sender_id;
            EXPECT_TRUE(StandingOf(writer->Id()) > 0) << item->sender_id << " wrote to " << veteran->Id();
            // The list's type is spelled out because the pointers differ: novice is const and the
            // two veterans are not, so no common type could be deduced.
            for (const Account* player : std::initializer_list<const Account*>{&ann, &cora, &novice}) {
                EXPECT_NE(item->sender_id, player->Id()) << item->message;
            }
            const std::vector<std::string> own = FleetNames(*veteran);
            for (const std::string& theirs : FleetNames(*other)) {
                // A fleet name that both veterans use is allowed, since the letter may mean the
                // reader's own.
                const bool alsoOwn = std::ranges::find(own, theirs) != own.end();
                EXPECT_TRUE(alsoOwn || item->message.find(theirs) == std::string::npos)
                    << veteran->Id() << "'s mail names " << other->Id() << "'s " << theirs << ": " << item->message;
            }
            // Adds one for each letter that names at least one of the reader's fleets, however
            // many it names. Empty names are skipped because they would be found in any text.
            naming += std::ranges::any_of(own, [&](const std::string& name) {
                return !name.empty() && item->message.find(name) != std::string::npos;
            });
        }
        // These counts keep the checks above from passing merely because there was no letter to
        // look at.
        EXPECT_GE(letters, 5U) << veteran->Id();
        EXPECT_GT(naming, 0U) << veteran->Id() << "'s correspondents never name a fleet of theirs";
    }
    for (const Account& resident : world.accounts) {
        // In these tests a standing above zero tells a resident from a player. The three players
        // are recognised by address, so any other account in the world has to be a resident.
        EXPECT_TRUE(StandingOf(resident.Id()) > 0 || &resident == &ann || &resident == &cora || &resident == &novice);
    }
}

TEST_F(VeteranPastTest, LettersAreSpreadOverThePastDaysEachAfterWhatItTellsOf) {
    const DateTime now = DateTime::UtcNow();
    for (const Account* veteran : {&ann, &cora}) {
        std::set<int> secondsPast;
        // The latest possible date stands for "no bounty found", and the assertion after the loop
        // stops the test if it is still there. If the feed holds several on this veteran, the last
        // one in it gives both the date and the placer.
        DateTime bountyPlaced = DateTime::MaxValue();
        std::string placer;
        for (const FeedItem& item : world.feed) {
            if (item.bountyPlaced && item.bountyPlaced->placedOn == veteran->Id()) {
                bountyPlaced = item.dateAdded;
                placer = item.bountyPlaced->placedBy;
            }
        }
        ASSERT_NE(bountyPlaced, DateTime::MaxValue()) << veteran->Id();
        for (const auto& [box, items] : veteran->mail) {
            // Starts afresh for each mailbox: the first item must come after the veteran joined
            // their corporation, and each further one strictly after the one before. Two items of
            // the same moment in one mailbox fail.
            DateTime previous = veteran->station.corporation->dateJoined;
            for (const MailBoxItem& item : items) {
                EXPECT_GT(item.dateAdded, previous) << veteran->Id() << " " << item.message;
                EXPECT_LT(item.dateAdded, now) << item.message;
                // The reports of their battles and the system's shares of their raids go back over the months they
                // served, their letters a few days.
                if (!item.battleReport && item.sender_id != "_system") {
                    EXPECT_GT(item.dateAdded, now.AddDays(-7)) << item.message;
                }
                previous = item.dateAdded;
                // Keeps the odd seconds of each item's age: one 3 hours and 17 seconds old is
                // 10817 seconds old and gives 17. Had all been placed whole minutes back, the set
                // would hold nothing but 0.
                secondsPast.insert(static_cast<int>(std::fmod((now - item.dateAdded).TotalSeconds(), 60)));
                // The one who put the price on the fleet writes of it.
                if (item.sender_id == placer) {
                    // Applies to all that the placer wrote to this veteran, not only to the letter
                    // about the price, so an earlier note from the same commander would fail.
                    EXPECT_GT(item.dateAdded, bountyPlaced) << item.message;
                }
                if (item.battleReport) {
                    EXPECT_EQ(item.dateAdded, item.battleReport->endAt);
                    EXPECT_LT(item.battleReport->startAt, item.battleReport->endAt);
                }
            }
            // By now previous is the date of the mailbox's last item, or of joining if it has
            // none.
            EXPECT_GE(veteran->mailboxes.mailboxes.At(box).lastMessage, previous);
        }
        // Not all at the registration's minutes and seconds.
        EXPECT_GT(secondsPast.size(), 3U) << veteran->Id();
    }
}

TEST_F(VeteranPastTest, EveryBattleAndLetterFallsWhileThoseInItWerePlayingAndNoBattleOverlapsAnother) {
    for (const Account* veteran : {&ann, &cora}) {
        ExpectAllWhilePlaying(world, *veteran);
    }
}

// Which commanders write depends on the veteran's name and on the day they register: one who stopped playing weeks ago
// is a member like any other, and only some names drew them.
TEST(VeteranPast, WhateverTheirNameAndDayAVeteransLettersAndBattlesFallWhileThoseInThemWerePlaying) {
    // Three dates and hours far apart, each with a clock and a world of its own. The clock comes
    // first in the loop body, so the world is built and its veterans are registered at that date.
    for (const DateTime start : {DateTime::FromDate(2026, 3, 14, 12), DateTime::FromDate(2026, 7, 2, 4),
                                 DateTime::FromDate(2026, 12, 30, 18)}) {
        const ManualTimeSource time(start);
        World world;
        const World::CodexInUse lent{world};
        for (const char* name : {"Orla Brightwater", "Dax", "Mira Sol"}) {
            SCOPED_TRACE(std::string(name) + " on " + start.ToString());
            VeteranPastTest::ExpectAllWhilePlaying(world, world.CreateAccount(name, AccountKind::Veteran));
        }
    }
}

TEST_F(VeteranPastTest, AVeteransBattlesAreTheirOwnWhoeverRegisteredBefore) {
    // Here Cora is the first to register, while in the fixture she comes after Ann. The fixture's
    // clock stands still, so the name and the moment are the same in both worlds, and only who
    // came before her differs.
    World alone;
    // This loan lies within the fixture's and ends with the test body, before the fixture's own is
    // given up.
    const World::CodexInUse otherLent{alone};
    const Account& first = alone.CreateAccount("Cora", AccountKind::Veteran);
    const auto reports = [](const Account& account) {
        std::vector<std::string> all;
        for (const auto& [correspondent, item] : Mail(account)) {
            if (item->battleReport) {
                all.push_back(item->battleReport->_id.value_or("") + " " + item->dateAdded.ToString());
            }
        }
        return all;
    };
    // Reports, stock and bounty must come out the same, so nothing in drawing them may depend on
    // how many accounts exist or on what was drawn for an earlier one.
    EXPECT_EQ(reports(first), reports(cora));
    EXPECT_EQ(first.station.inventory, cora.station.inventory);
    EXPECT_EQ(first.station.fleetBounty, cora.station.fleetBounty);
}

TEST_F(VeteranPastTest, NoMoreOfAGoodIsOnHandThanTheirPastBroughtIn) {
    for (const Account* veteran : {&ann, &cora}) {
        const Station& station = veteran->station;
        const Stats& stats = station.stats;
        // An upper limit only: with 1000 ore gained and 300 donated, at most 700 may be on hand.
        // Less is fine, as goods may also have been spent.
        EXPECT_LE(station.inventory.CountOf(ItemIds::Ore),
                  stats.GetStat(Stats::TotalOre) - stats.GetStat(Stats::CorpDonatedOre))
            << veteran->Id();
        EXPECT_LE(station.inventory.CountOf(ItemIds::Pyrite),
                  stats.GetStat(Stats::TotalPyriteMined) - stats.GetStat(Stats::CorpDonatedPyrite))
            << veteran->Id();
        EXPECT_LE(station.inventory.CountOf(ItemIds::Helium3), stats.GetStat(Stats::TotalHelium3Mined))
            << veteran->Id();
        // An empty store would meet every limit above, so some ore has to be there.
        EXPECT_GT(station.inventory.CountOf(ItemIds::Ore), 0) << veteran->Id();
    }
}

TEST_F(VeteranPastTest, TheReportIsOfTheVeteransOwnFleetAgainstAResidentsOwn) {
    for (const Account* veteran : {&ann, &cora}) {
        const BattleReport& report = ReportOf(*veteran);
        ASSERT_EQ(report.fleets.size(), 2U);
        const auto hulls = [](const std::vector<BattleShipResult>& ships) {
            std::vector<std::string> all;
            for (const BattleShipResult& ship : ships) {
                // Ships are compared by hull and name alone, so damage or fittings that differ
                // between the report and the yard do not matter.
                all.push_back(ship.ship->hull + "/" + ship.ship->name.value_or(""));
            }
            return all;
        };
        const auto fleetOf = [&](const Account& account) {
            std::vector<BattleShipResult> ships;
            const Shared<StationFleet> first = account.station.GetFleet(0);
            for (const Shared<Ship>& ship : first->ships) {
                // Wraps the ship in a battle result with nothing else set, just so that the same
                // lambda can describe both sides.
                ships.push_back({.ship = ship});
            }
            return hulls(ships);
        };
        EXPECT_EQ(report.fleets[0].owner, veteran->Id());
        // Holds the report against the fleet as it stands now, in number and order of ships as
        // well. Renaming or swapping a ship after the battle is drawn up would break this.
        EXPECT_EQ(hulls(report.fleets[0].ships), fleetOf(*veteran));
        const Account* resident = world.FindAccount(report.fleets[1].owner);
        ASSERT_TRUE(resident);
        EXPECT_TRUE(StandingOf(resident->Id()) > 0);
        EXPECT_EQ(hulls(report.fleets[1].ships), fleetOf(*resident));
    }
}

TEST(VeteranPastInFull, AVeteransPromotionIsPostedOnceTheirScoreReachedTheLeague) {
    // The length of the past is a static setting shared by all worlds in the process, so the
    // destructor puts it back even if the test ends early. It sets ShortPast rather than the value
    // it found, so the other tests must be meant to run with that. Declared first, it takes effect
    // before the world is built and is undone after the world is gone.
    struct FullPast {
        FullPast() { World::pastDays = World::FullPast; }
        ~FullPast() { World::pastDays = World::ShortPast; }
    } past;
    ManualTimeSource time;
    World world;
    const World::CodexInUse lent{world};
    for (const char* name : {"Ann", "Cora", "Dana", "Eli", "Kit", "Lou"}) {
        const Account& veteran = world.CreateAccount(name, AccountKind::Veteran);
        int promotions = 0;
        for (const FeedItem& item : world.feed) {
            // A promotion is recognised by the text key its message starts with, and whose it is
            // by the tag "U" followed by the commander's id.
            if (!item.message.starts_with("{T:Feed_LeaguePromotion") ||
                std::ranges::find(item.tags, "U" + veteran.Id()) == item.tags.end()) {
                continue;
            }
            ++promotions;
            int scoreThen = 0;
            for (const ScoreGain& gain : world.scoreGains) {
                // Sums the veteran's gains up to and including the moment of the post. With 300
                // points at 10:00 and 200 at 12:00, a post at 11:00 finds 300 and one at 12:00
                // finds 500.
                scoreThen += gain.commander == veteran.Id() && gain.at <= item.dateAdded ? gain.points : 0;
            }
            EXPECT_GE(scoreThen, world.codex->leagueDefinition.MinScore(veteran.station.League())) << name;
        }
        // Exactly one: a second post fails, and so does none, which would otherwise leave the
        // score check above without anything to test.
        EXPECT_EQ(promotions, 1) << name;
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
