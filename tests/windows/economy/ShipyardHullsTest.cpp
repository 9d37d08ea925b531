/*
 * Checks the shipyard's lists and texts: which hulls are listed and in what order, how large their
 * pictures are, and how stats and bonuses turn into coloured text. A listed hull takes two codex
 * entries, the ship from AddHull and its purchase entry from Offer, joined by the same id. The
 * windows look hulls up in the codex, so the entries must be in place before the call.
 */
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "support/model/SampleStationTest.h"
#include "ui/text/Translation.h"
#include "windows/economy/ships/ShipyardStatsArea.h"
#include "windows/economy/shipyard/BuildShipWindow.h"
#include "windows/economy/shipyard/LargeShipInfoArea.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

/// A codex of a few plain hulls, each with one requirement or none.
class ShipyardHulls : public SampleStationTest {
protected:
    // The sample codex brings hulls of its own, which would upset the exact list expected below.
    ShipyardHulls() {
        codex->shipDefinitions = {};
        codex->shipPurchaseDefinitions.clear();
    }

    // The codex shares ownership of the hull, so the reference outlives the local pointer and
    // later changes to its stats are seen by the windows.
    ShipDefinition& AddHull(std::string id, ShipCategory category) {
        auto hull = MakeShared<ShipDefinition>(ShipDefinition{._id = id, .category = category, .name = id, .mark = 1});
        codex->shipDefinitions.Set(id, hull);
        return *hull;
    }

    void Offer(std::string id, std::optional<Requirements> requirement) {
        codex->shipPurchaseDefinitions.push_back(MakeShared<ShipPurchaseDefinition>(
            ShipPurchaseDefinition{._id = std::move(id), .requirement = requirement}));
    }

    static Requirements Module(int level) {
        return {.module = Requirements::ModuleRequirement{ModuleType::ShipYard, level}};
    }
};

std::vector<std::string> Ids(const std::vector<Shared<ShipPurchaseDefinition>>& hulls) {
    std::vector<std::string> ids;
    std::ranges::transform(hulls, std::back_inserter(ids), [](const auto& hull) { return hull->_id; });
    return ids;
}

} // namespace

TEST_F(ShipyardHulls, TheListGoesByClassThenFreeThenResearchOnlyThenModuleLevel) {
    for (const auto& [id, category] : {std::pair{"destroyer", ShipCategory::Destroyer},
                                       {"late", ShipCategory::Corvette},
                                       {"free", ShipCategory::Corvette},
                                       {"studied", ShipCategory::Corvette},
                                       {"early", ShipCategory::Corvette},
                                       {"freighter", ShipCategory::Utility}}) {
        AddHull(id, category);
    }
    Offer("destroyer", std::nullopt);
    Offer("late", Module(3));
    // No ship goes by this id, so the entry is left out of the list.
    Offer("unknown", std::nullopt);
    Offer("free", std::nullopt);
    Offer("studied", Requirements{.research = Requirements::ResearchRequirement{"corvettes", 1}});
    // Level 0 still counts as a module requirement and sorts behind the hull that needs research
    // alone.
    Offer("early", Module(0));
    Offer("freighter", std::nullopt);

    // The class decides first, so the free destroyer follows even the corvette that needs level 3.
    // The freighter, a Utility hull, is not listed.
    EXPECT_EQ(Ids(BuildShipWindow::ListedHulls()),
              (std::vector<std::string>{"free", "studied", "early", "late", "destroyer"}));
}

TEST_F(ShipyardHulls, PicturesOfHullsOutsideTheTableTakeTheCommonScale) {
    EXPECT_FLOAT_EQ(BuildShipItem::ScaleIcon("corsair"), 0.4506525F);
    EXPECT_FLOAT_EQ(BuildShipItem::ScaleIcon("hyperion"), 0.7807526F);
    // The id begins like the first one but gets another scale, so the lookup takes whole ids, not
    // prefixes.
    EXPECT_FLOAT_EQ(BuildShipItem::ScaleIcon("corsair2"), 0.82871F);
}

TEST_F(ShipyardHulls, AComparisonShowsOnlyIncreasesAndLeavesOutPlainMultipliers) {
    ShipDefinition& before = AddHull("before", ShipCategory::Destroyer);
    before.weaponHardpoints = 3;
    before.cpu = 60;
    before.battleMovementSpeed = 3.4F;
    ShipDefinition& after = AddHull("after", ShipCategory::Destroyer);
    after.weaponHardpoints = 2;
    after.cpu = 1'275;
    after.hasRigging = true;
    after.battleMovementSpeed = 3.65F;
    after.bonuses.Set(ShipEffect::DamageBoostImpactPercent, 10);

    std::vector<std::string> lines = LargeShipInfoArea::CompareLines({.hull = "before"}, {.hull = "after"});
    for (std::string& line : lines) {
        line = Translation::TranslateString(line, std::optional<std::string>("EN"), {});
    }
    // Exactly one match is asked for, so a line shown twice fails as well.
    const auto has = [&](const std::string& line) { return std::ranges::count(lines, line) == 1; };
    EXPECT_TRUE(has("Weapons: 3<color=#4CFF4C></color>")) << "a loss shows the old value alone";
    EXPECT_TRUE(has("Rigging: 0<color=#4CFF4C> +1</color>"));
    EXPECT_TRUE(has("CPU: 60<color=#4CFF4C> +1,215</color>"));
    // 3.65 - 3.4 = 0.25, which one decimal shows as 0.3.
    EXPECT_TRUE(has("Speed/Move: 3.4<color=#4CFF4C> +0.3</color>"));
    // Percent bonuses start from 100%, so a hull without the bonus shows 100% and the 10 comes as
    // the gain.
    EXPECT_TRUE(has("Impact Damage: 100%<color=#4CFF4C> +10%</color>"));
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.find("Energy") == 0; }), 2)
        << "energy and its generation, but no energy multipliers at 1";
    // The total catches stray lines too, so a stat added to the comparison can change this number.
    EXPECT_EQ(lines.size(), 13U);
}

TEST(ShipyardStats, BonusesBelowOneAreBadAndAboutOneAreLeftOut) {
    struct Case {
        float amount;
        const char* positive;
        const char* negative;
    };
    // 1.0000001F is not quite 1 as a float, so an exact comparison would let a useless 100% line
    // through.
    for (const Case& row : {Case{1.25F, "Shield Damage: <color=#00AA00>125%</color>\n", ""},
                            Case{0.9F, "", "Shield Damage: <color=#AA0000>90%</color>\n"}, Case{1.0000001F, "", ""}}) {
        std::string positive;
        std::string negative;
        ShipyardStatsArea::GetBonusString("Shield Damage: ", row.amount, positive, negative);
        EXPECT_EQ(positive, row.positive) << row.amount;
        EXPECT_EQ(negative, row.negative) << row.amount;
    }
    // Nothing to compare counts as the same, while one odd value among three is enough to differ.
    EXPECT_TRUE(ShipyardStatsArea::AreSame(std::vector<float>{}));
    EXPECT_TRUE(ShipyardStatsArea::AreSame(std::vector<float>{1.2F, 1.2000001F}));
    EXPECT_FALSE(ShipyardStatsArea::AreSame(std::vector<float>{1.2F, 1.2F, 1}));
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
