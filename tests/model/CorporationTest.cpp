/*
 * Checks a corporation read from a sample message: its relations, its projects, its public profile
 * and its design, and at the end the rules for changing a member's rank. The fixture sets the
 * clock one tick before a war and a project fall due. A test looks at the state then, moves the
 * clock to the due time and looks again, without touching the corporation in between. So the
 * states have to be worked out from the clock when they are asked for.
 */
#include "model/corporations/Corporation.h"
#include "base/Color.h"
#include "base/Format.h"
#include "base/TimeSource.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/CorporationProject.h"
#include "model/corporations/DiplomacyState.h"
#include "model/corporations/MemberRank.h"
#include "support/model/SampleRecords.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

class CorporationTest : public testing::Test {
protected:
    /// The sample's declared war and its funded project both fall due at this time.
    const DateTime due = DateTime::FromTicks(200);
    // Declaring this is enough to replace the time that the records ask for, and the replacement
    // lasts as long as the fixture.
    ManualTimeSource time{DateTime::FromTicks(199)};
    Corporation corporation = Corporation::Read(SampleMessage("Corporation"));
};

TEST_F(CorporationTest, ADeclaredWarBeginsByTheClock) {
    // A reference into the corporation, so the checks after the clock has moved are made on the
    // same record.
    const CorporationDiplomacy& war = *corporation.GetDiplomacy("Bolt");
    // Declared is not yet at war: until tick 200 the two are neutral, although the war is already
    // counted as started.
    EXPECT_EQ(corporation.DiplomaticState("Bolt"), DiplomacyState::Neutral);
    EXPECT_TRUE(war.IsChangingState());
    EXPECT_FALSE(war.IsNothing());
    EXPECT_EQ(corporation.WarsStarted(), 1);

    time.SetUtcNow(due);
    // The due tick itself belongs to the war.
    EXPECT_EQ(corporation.DiplomaticState("Bolt"), DiplomacyState::War);
    EXPECT_FALSE(war.IsChangingState());
    EXPECT_EQ(corporation.DiplomaticState("Acme"), DiplomacyState::Neutral);
    EXPECT_EQ(corporation.DiplomaticState("Stranger"), DiplomacyState::Neutral);
}

TEST_F(CorporationTest, AProposedAllianceAlreadyCounts) {
    // One of the two, Echo, is still pending. The profile test below lists Dyne alone.
    EXPECT_EQ(corporation.TotalAlliances(), 2);
    EXPECT_FALSE(corporation.GetDiplomacy("Echo")->IsNothing());
}

TEST_F(CorporationTest, ARelationIsNamedByBothOfItsSides) {
    const std::string hashOfBa = "970f519c2cadbcefb1e81694f904bc6229dd2a8300e98c6d0d4fc4bfca584140";
    EXPECT_EQ(CorporationDiplomacy::PairId("a", "b"), hashOfBa);
    // The order of the two ids makes no difference, so either side arrives at the same name for
    // the relation.
    EXPECT_EQ(CorporationDiplomacy::PairId("b", "a"), hashOfBa);

    const MessageDictionary side{{"i", "Acme"}, {"s", 0}, {"u", 1}};
    // A relation needs both of its sides, and a message that lists one is refused as a whole.
    EXPECT_THROW(CorporationDiplomacy::Read({{"ps", 0}, {"ns", 0}, {"d", 1}, {"si", "x"}, {"s", MessageList{side}}}),
                 MessageError);
}

TEST_F(CorporationTest, OnlyAFundedProjectCompletes) {
    using enum CorporationProject::State;
    // Pointers to the corporation's own projects are returned, not copies, and an unknown id gives
    // null. These two are dereferenced unchecked because the sample contains them.
    const CorporationProject& underfunded = *corporation.GetBuildingProject("o2");
    const CorporationProject& funded = *corporation.GetBuildingProject("o1");
    EXPECT_EQ(underfunded.Required().CountOf("ore"), 6);
    EXPECT_EQ(funded.CurrentState(), InProgress);

    time.SetUtcNow(due);
    EXPECT_EQ(funded.CurrentState(), Completed);
    // Time alone completes nothing: this project has passed the same moment but still lacks
    // materials.
    EXPECT_EQ(underfunded.CurrentState(), Funding);
    EXPECT_EQ(corporation.GetBuildingProject("o3"), &corporation.projects.at(2));
    EXPECT_EQ(corporation.GetBuildingProject("o4"), nullptr);
    EXPECT_EQ(corporation.GetRegionChildBuildings("o1").at(0).name, "Mine");
}

TEST_F(CorporationTest, ItsProfileLeavesOutApplicantsAndPendingRelations) {
    const auto profile = CorporationProfile::From(corporation);
    // The order of the members is part of the expectation, as the map keeps the order in which
    // they were added.
    EXPECT_EQ(profile.members.Keys(), (std::vector<std::string>{"Zed", "Ann"}));
    EXPECT_EQ(std::tuple(profile.memberCount, profile.score, profile.sectorCount, profile.owner),
              std::tuple(2, 321, 1, "Zed"));
    EXPECT_EQ(profile.alliances, std::vector<std::string>{"Dyne"});
    // Crux stands with the id of its war. Bolt is missing because that war has been declared but
    // has not begun.
    EXPECT_EQ(profile.wars, (OrderedMap<std::string, std::string>{{"Crux", "w2"}}));
}

TEST_F(CorporationTest, AnEditedDesignIsWrittenBackInPlace) {
    CorporationDesign design = corporation.design;
    EXPECT_EQ(design.PrimaryColor(), (Color{1, 128 / 255.F, 0}));
    // Two of the three parts lie outside 0 to 1 to show that writing clamps them.
    design.SetSecondaryColor({0.5F, 2, -1});

    const MessageList list = design.ToMessage();
    // 0.5 becomes 128, or 80 in hexadecimal, 2 is cut to FF and -1 to 00.
    EXPECT_EQ(list.Required<int>(1), 0x80FF00);
    // These entries were not edited and have to come back unchanged at their old positions.
    EXPECT_EQ(list.Required<std::vector<float>>(2), (std::vector<float>{1, 2, 0.25, 0.5, 0.75, 0.125, 1.5}));
    EXPECT_EQ(list.Item(4).AsList().Required<int>(0), 5);
}

TEST(MemberRanks, EachRankManagesOnlyThoseBelowIt) {
    using enum MemberRank;
    // Each case gives who acts, the rank before, the rank after and whether it is allowed. The one
    // acting has to stand above both ranks, so an officer may admit a guest as a member but not
    // make a member an officer. The owner is the exception and may raise a high officer to owner.
    // Member to member is refused even to the owner, though an officer may move a guest to guest.
    // The last two ranks are made from bare numbers, and neither may move a guest.
    const std::tuple<MemberRank, MemberRank, MemberRank, bool> cases[] = {
        {Member, Guest, Guest, false},
        {Member, Guest, Member, false},
        {Officer, Guest, Guest, true},
        {Officer, Guest, Member, true},
        {CommsOfficer, Member, Guest, true},
        {Officer, Member, Officer, false},
        {CommsOfficer, Officer, Member, false},
        {HighOfficer, Member, CommsOfficer, true},
        {HighOfficer, Member, HighOfficer, false},
        {HighOfficer, HighOfficer, Member, false},
        {Owner, HighOfficer, Owner, true},
        {Owner, Member, Member, false},
        {MemberRank{3}, Guest, Member, false},
        {MemberRank{11}, Guest, Guest, false},
    };
    for (const auto& [rank, from, to, isAllowed] : cases) {
        EXPECT_EQ(CanChangeRank(rank, from, to), isAllowed) << Format("{0} moves {1} to {2}", rank, from, to);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
