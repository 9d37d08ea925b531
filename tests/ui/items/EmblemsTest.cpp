/*
 * Checks how corporation emblems and the rank badge draw what they are given. An emblem takes
 * either a finished design or a corporation's name; a name is looked up first, so tests let the
 * scene settle before they read the result. The badge follows the leaderboard event of
 * LeagueManager, which the tests raise themselves. The gallery at the end draws the designs, the
 * built-in factions and the name displays together and fails if a sprite is missing.
 */
#include "client/managers/LeagueManager.h"
#include "client/web/LeaderboardEntry.h"
#include "support/ui/ItemsTest.h"
#include "ui/controls/ProgressBars.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using Sandbox::World;

using Emblems = ItemsTest;

// Gives a different but repeatable design for each serial from 0 to 25. Serial 11, for example,
// has primary 11, secondary (11 + 9) % 26 = 20, container 11 % 4 = 3 and the second colour, 11 % 5
// = 1.
CorporationDesign SampleDesign(int serial) {
    constexpr std::array Colors{0x2F6FD0, 0xB83A3A, 0x2E9E6B, 0x7A4BC8, 0xC8862E};
    return {.primaryDesign = {.id = serial, .s = 0.6F},
            .secondaryDesign = {.id = (serial + 9) % 26, .color = 0, .a = 0.3F, .y = 0.3F, .s = 1.3F},
            .containerDesign = {.id = serial % 4, .color = Colors.at(serial % Colors.size()), .s = 0.8F}};
}

TEST_F(Emblems, LayersArePlacedByTheDesignAndStepRoundTheirSheets) {
    Ref<CorporationFactionIcon> emblem;
    Show(Emblem().Size(200).Bind(emblem), Surface::Canvas);
    emblem->Set(CorporationDesign{.primaryDesign = {.id = 25, .x = 0.75F, .s = 0},
                                  .secondaryDesign = {.a = 0.5F, .r = 0.5F},
                                  .containerDesign = {.a = 0.5F, .r = 0.25F}});
    Step();
    // Ids count from 0 and sprite names from 1, so id 25 is sheet 26.
    EXPECT_TRUE(Shows(emblem->primaryIcon, "CorpDesign", "CorpPrimaryIconSheet_26"));
    // An x of 0.75 lies a quarter of the size from the middle, 0.25 * 200 = 50, and a margin of 2
    // on each side makes 52 and 48.
    EXPECT_EQ(emblem->primaryIcon->Area().OffsetMin(), Vector2(52, 2));
    EXPECT_EQ(emblem->primaryIcon->Area().OffsetMax(), Vector2(48, -2));
    // A size of 0 still leaves the layer at a fifth of its scale instead of making it vanish.
    EXPECT_FLOAT_EQ(emblem->primaryIcon->Object().LocalScale().x, 0.2F);
    // 0.25 equals the layer's own 0.5 times the container's 0.5. The turn is not combined in this
    // way: half a turn gives 180 degrees, without the container's quarter.
    EXPECT_FLOAT_EQ(emblem->secondaryIcon->Color().a, 0.25F);
    EXPECT_NEAR(emblem->secondaryIcon->Object().EulerAngles().z, 180, 0.1);

    // Both steps wrap round: from the last sign to the first, and back past the first container to
    // the fourth.
    emblem->NextIcon();
    emblem->PrevContainer();
    EXPECT_TRUE(Shows(emblem->primaryIcon, "CorpDesign", "CorpPrimaryIconSheet_01"));
    EXPECT_TRUE(Shows(emblem->container, "CorpDesign", "CorpContainerMask_04"));
}

TEST_F(Emblems, ALateDesignForAnEarlierCorporationIsIgnored) {
    std::vector<Ref<CorporationFactionIcon>> emblems;
    Show(Row({Emblem().Bind(emblems), Emblem().Bind(emblems), Emblem().Bind(emblems)}));
    for (const auto& emblem : emblems) {
        // Nothing settles between this loop and the next two calls, so the second and third emblem
        // are given a new name while their first request is still open.
        emblem->Set(World::AlliedCorporation);
    }
    emblems[1]->Set(World::HomeCorporation);
    emblems[2]->Set("_Nobody");
    Settle();

    EXPECT_EQ(emblems[0]->CurrentDesign(), sandbox.world.FindCorporation(World::AlliedCorporation)->design);
    EXPECT_EQ(emblems[1]->CurrentDesign(), sandbox.world.FindCorporation(World::HomeCorporation)->design);
    // The failed load must leave the icon hidden, not showing the design asked for before it.
    EXPECT_FALSE(emblems[2]->primaryIcon->IsVisible());
    EXPECT_TRUE(log.Contains("Failed to load: CorpDesign/Primary_Nobody"));
}

TEST_F(Emblems, InTheWorldNoLayerShowsOutsideItsList) {
    Ref<CorporationFactionIcon> shown;
    Ref<CorporationFactionIcon> hidden;
    // The spacer is taller than the view of 120, which pushes the second emblem out of sight below
    // it.
    const Node emblems = Column({Emblem().Bind(shown), Spacer().MinHeight(200), Emblem().Bind(hidden)});
    Show(Panel(Scroll(emblems.Align(Place::Center)).Size(300, 120)));
    shown->Set(SampleDesign(4));
    Step();
    // Taken while the second emblem has no design yet. If the picture stays the same to the byte
    // once it has one, none of its layers is drawn outside the list.
    const Bitmap without = Screenshot("ui-emblem-clipped");
    hidden->Set(SampleDesign(11));
    Step();
    EXPECT_TRUE(Screenshot("ui-emblem-clipped").EncodePng() == without.EncodePng());
}

TEST_F(Emblems, TheRankBadgeFollowsThePlayersEntry) {
    Ref<SelfRankDisplay> badge;
    Show(RankBadge().Bind(badge));
    Settle();
    const auto report = [](int score) {
        LeagueManager::OnLeaderboardChanged(MakeShared<LeaderboardEntry>(LeaderboardEntry{.score = score}));
    };

    report(7500);
    EXPECT_EQ(badge->countText->Text(), "1 ");
    EXPECT_EQ(badge->currentLeagueLabel->OriginalText(), "{T:League_Gold}");
    EXPECT_EQ(badge->nextLeagueLabel->OriginalText(), "{T:League_Platinum}");
    // 7500 is halfway from Gold to Platinum.
    EXPECT_NEAR(badge->leagueProgressBar->value, 0.5, 1e-3);

    report(25'000);
    EXPECT_EQ(badge->nextLeagueLabel->OriginalText(), "{T:League_Diamond}");
    // Beyond the last step the badge goes on naming Diamond as the next league, and the bar stays
    // full.
    EXPECT_EQ(badge->leagueProgressBar->value, 1);

    // An empty pointer stands for a player without an entry and must clear what the earlier scores
    // left.
    LeagueManager::OnLeaderboardChanged(Shared<LeaderboardEntry>());
    EXPECT_EQ(badge->countText->Text(), "-");
    EXPECT_EQ(badge->currentLeagueLabel->OriginalText(), "{T:League_None}");
}

TEST_F(Emblems, Gallery) {
    std::vector<Ref<CorporationFactionIcon>> emblems;
    // Each sheet adds its emblems to the one vector, so indexes 0 to 12 are the first row, 13 to
    // 25 the row on the canvas and 26 to 32 the factions.
    const auto sheet = [&emblems](int count) {
        std::vector<Node> cells;
        std::generate_n(std::back_inserter(cells), count, [&] { return Emblem().Size(112).Bind(emblems); });
        return Row(std::move(cells)).Justify(Place::Center);
    };
    std::vector<Ref<CorporationIconName>> signs;
    Ref<UsernameDisplay> name;
    const Node designs = sheet(13);
    const Node canvasDesigns = sheet(13);
    const Node builtIn = sheet(7);
    const Node names = Column({EmblemAndName().Bind(signs), EmblemAndName().Bind(signs), PlayerName().Bind(name)});
    ShowFramed("Emblems", Column({Section("Designs"), designs, OnCanvas(canvasDesigns), Section("Factions"), builtIn,
                                  Section("Names and rank"), Row({names.Grow(), RankBadge().Width(400)})})
                              .Gap(2));

    // Running through all 26 serials shows every primary sign once, half of them on each surface.
    for (int serial = 0; serial < 26; ++serial) {
        emblems.at(serial)->Set(SampleDesign(serial));
    }
    const std::array factions{"_VX Security", "_Titan Mining", "_Red Sun",        "_Night Raven",
                              "_Xeno",        "_Vortec Inc",   "_Jupiter Trading"};
    for (std::size_t index = 0; index < factions.size(); ++index) {
        emblems.at(26 + index)->Set(factions[index]);
    }
    signs[0]->Set(World::AlliedCorporation);
    signs[1]->Set(World::EnemyCorporation);
    name->Set("Mira#12", ModerationLevel::Moderator);
    player.Screenshot("ui-emblems");

    // These checks turn a missing sprite into a failure, which the screenshot alone would not do.
    EXPECT_FALSE(log.Contains("Failed to load"));
    EXPECT_FALSE(log.Contains("Sprite not found"));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
