/*
 * Changes the sandbox world's corporation, publishes it, and checks what the managers make of the
 * difference: relations, colors, badges, voices and online status. Nothing reaches the client
 * until Publish, so several edits before it arrive as one change. Badges stay lit until they are
 * seen or cleared, which is why tests reset them between steps.
 */
#include "client/managers/CorporationManager.h"
#include "base/Color.h"
#include "base/Ranges.h"
#include "base/TimeSpan.h"
#include "client/managers/FlagItem.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/OnlineStatusManager.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/MemberRank.h"
#include "runtime/sound/SoundManager.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

using CorporationState = ManagerTest;
using Sandbox::World;

TEST_F(CorporationState, KnowsFriendFromFoeUntilThePlayerLeaves) {
    Sandbox::Account& account = SignIn();
    EXPECT_TRUE(CorporationManager::IsSameCorp(World::HomeCorporation));
    EXPECT_TRUE(CorporationManager::IsSameCorpOrAlly(World::AlliedCorporation));
    EXPECT_TRUE(CorporationManager::IsWarTarget(World::EnemyCorporation));
    EXPECT_EQ(CorporationManager::GetSectorDefaultColor(World::AlliedCorporation), (Color{0, 1, 0, 1}));
    // A sector without an owner gets a faint white and not one of the relation colors.
    EXPECT_EQ(CorporationManager::GetSectorDefaultColor(std::nullopt), (Color{1, 1, 1, 0.2F}));
    // The first load of a corporation is not news, so signing in must not light these badges.
    EXPECT_FALSE(NotificationFlags::CorporationDiplomacyFlag.IsAlerting());
    EXPECT_FALSE(NotificationFlags::CorporationMembersFlag.IsAlerting());

    // The badge is lit by hand so that its going out can be put down to leaving the corporation.
    NotificationFlags::CorporationProjectFlag.Alert();
    account.station.corporation.reset();
    Publish();
    EXPECT_FALSE(NotificationFlags::CorporationProjectFlag.IsAlerting());
    EXPECT_EQ(CorporationManager::CorporationId(), std::nullopt);
    EXPECT_FALSE(CorporationManager::IsWarTarget(World::EnemyCorporation));
    // The player now has no corporation either, but two missing ids must not count as the same
    // one.
    EXPECT_FALSE(CorporationManager::IsSameCorp(std::nullopt));
}

TEST_F(CorporationState, NewsInTheCorporationLightsItsOwnBadge) {
    // This is a reference to the world's own record, so the edits below are what the next Publish
    // sends.
    Corporation& corporation = *sandbox.world.CorporationOf(SignIn());
    FlagItem& members = NotificationFlags::CorporationMembersFlag;
    FlagItem& diplomacy = NotificationFlags::CorporationDiplomacyFlag;

    corporation.members.push_back({"Accepted", MemberRank::Member});
    Publish();
    EXPECT_FALSE(members.IsAlerting());
    // Only the guest lights the badge; the full member added before did not.
    corporation.members.push_back({"Applicant", MemberRank::Guest});
    Publish();
    EXPECT_TRUE(members.IsAlerting());
    EXPECT_FALSE(diplomacy.IsAlerting());

    corporation.diplomacy.pop_back();
    Publish();
    EXPECT_TRUE(diplomacy.IsAlerting());
    EXPECT_TRUE(Heard(SoundManager::PlayVoice_DiplomacyUpdate));

    members.SetSeen();
    diplomacy.SetSeen();
    // Members and diplomacy change in one update here, and neither may hide the other.
    corporation.members.push_back({"Second applicant", MemberRank::Guest});
    corporation.diplomacy.clear();
    Publish();
    EXPECT_TRUE(members.IsAlerting());
    EXPECT_TRUE(diplomacy.IsAlerting());
}

TEST_F(CorporationState, MembersAreAskedAboutOnceAnHourAndFollowedIntoBattle) {
    Corporation& corporation = *sandbox.world.CorporationOf(SignIn());
    const std::size_t asked = Requests(Opcode::OnlineStatus);
    ASSERT_GT(asked, 0);
    // The corporation changes, but the statuses are still fresh, so no new request may follow.
    corporation.message = "Changed";
    Publish();
    EXPECT_EQ(Requests(Opcode::OnlineStatus), asked);

    const auto enterBattle = [&](const std::string& player) {
        // This first call uses up a voice played earlier, so the returned value speaks only for
        // the push in between.
        Heard(SoundManager::PlayVoice_AllyUnderAttack);
        Push(Opcode::OnlineStatusPush, SampleMessage("OnlineStatus", {{"_id", player}, {"s", "r_far"}}));
        return Heard(SoundManager::PlayVoice_AllyUnderAttack);
    };
    // The warning is for other members: the player's own battle and that of a stranger stay
    // silent.
    EXPECT_FALSE(enterBattle("Ann"));
    EXPECT_FALSE(enterBattle("Unknown"));
    EXPECT_TRUE(enterBattle(FindIf(corporation.members, [](const auto& member) { return member._id != "Ann"; })->_id));
    const auto presence = OnlineStatusManager::GetCorpMembersInSector("r_far");
    // The count includes the player as well as the other member, but not the stranger who was
    // pushed to the same sector.
    EXPECT_EQ(std::pair(presence.members, presence.inBattle), std::pair(2, 2));

    // After 61 minutes without news the statuses no longer count, so the sector is empty.
    Skip(TimeSpan::FromMinutes(61));
    EXPECT_EQ(OnlineStatusManager::GetCorpMembersInSector("r_far").members, 0);
    // The world goes on meanwhile, and each change of the corporation asks after those whose status has gone stale.
    corporation.message = "Changed again";
    Publish();
    EXPECT_GT(Requests(Opcode::OnlineStatus), asked);
    // The count is taken again after the refresh, because the next change must find every status
    // fresh.
    const std::size_t fresh = Requests(Opcode::OnlineStatus);
    corporation.message = "Changed once more";
    Publish();
    EXPECT_EQ(Requests(Opcode::OnlineStatus), fresh) << "nobody's status has gone stale since";
}

} // namespace
} // namespace Com::Brenmoor::Talvane
