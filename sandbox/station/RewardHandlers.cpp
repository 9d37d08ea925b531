/*
 * Answers the client's requests to refresh, view and collect rewards: daily missions,
 * achievements, missions, pending rewards and event prizes. A collecting handler first checks that
 * the reward is due, then grants it and changes the account's state so that the next request meets
 * a different state. Daily missions count days on the player's clock, while pending rewards and
 * events are compared with UTC. Both event score handlers build the same standing, so the offer
 * and the claim follow one rule.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Ranges.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/web/Leaderboards.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/History.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* NotEarned = "{T:Error_NotComplete}";

/// The daily cycle follows the player's own calendar.
DateTime PlayersTime(const Request& request) {
    // The offset is in minutes and comes with each request. It can move the date: 23:30 UTC with
    // an offset of 60 becomes 00:30 on the next day.
    return DateTime::UtcNow().AddMinutes(request.message.Required<int>("utcOffset"));
}

void GrantItem(Request& request, const InventoryItem& item) {
    Grant(request, {item._id, item.amount});
}

void DailyMissionsRefresh(Request& request) {
    DailyMissions& daily = request.account.station.dailyMissions;
    const int today = DailyMissions::DateTimeToEpochDay(PlayersTime(request));
    // The goal is replaced only when the player's day has moved forward. A second refresh on the
    // same day, or one whose offset puts the player on an earlier day, keeps the goal and its
    // progress.
    if (daily.goalDay < today) {
        const auto& goals = request.world.codex->dailyMissionDefinitions->goalDefinitions;
        daily.goalDay = today;
        // The day number alone picks the goal, so players on the same day share it and the list is
        // walked in order: with 7 goals, day 20001 gives index 2 and day 20002 gives index 3.
        daily.goalId = goals.at(today % goals.size())->_id;
        daily.goalActive = true;
        daily.goalProgress = 0;
    }
}

void DailyMissionsCollectDrop(Request& request) {
    Station& station = request.account.station;
    DailyMissions& daily = station.dailyMissions;
    Require(daily.CanCollectDrop(PlayersTime(request)), NotEarned);
    GrantItem(request, daily.GetDropReward(station.League()));
    daily.dropDay = DailyMissions::DateTimeToEpochDay(PlayersTime(request)) + 1;
    ++station.stats[Stats::DailyMissionsCollectedDailyDrops];
}

void DailyMissionsCollect(Request& request) {
    Station& station = request.account.station;
    DailyMissions& daily = station.dailyMissions;
    Require(daily.CanCollectGoal(PlayersTime(request), station.League()), NotEarned);
    GrantItem(request, daily.GetGoalReward(station.League()));
    // Closes this goal until a refresh on a later day opens the next one. The count towards the
    // major reward survives that refresh and is reset only when the major reward is collected.
    daily.goalActive = false;
    ++daily.majorProgress;
    ++station.stats[Stats::DailyMissionsCollectedDailyGoals];
}

void DailyMissionsCollectMajor(Request& request) {
    Station& station = request.account.station;
    Require(station.dailyMissions.CanCollectMajor(), NotEarned);
    GrantItem(request, station.dailyMissions.GetMajorReward());
    station.dailyMissions.majorProgress = 0;
    ++station.stats[Stats::DailyMissionsCollectedMajorRewards];
}

void CollectAchievement(Request& request) {
    Station& station = request.account.station;
    const auto achievement =
        Found(CodexDefinition::GetAchievementDefinition(request.message.Required<std::string>("achievement_id")));
    const int next = station.achievements.GetLevel(achievement->_id) + 1;
    // The stored level is the index of the last one collected, and a request advances it by one.
    // The bound must be tested before the lookup: with three levels, a stored 1 gives next = 2,
    // which exists, while a stored 2 gives 3, which is refused without reading past the end.
    Require(next < std::ssize(achievement->levels) &&
                station.stats.GetStat(achievement->stat) >= achievement->levels[next].required,
            NotEarned);
    station.achievements.Set(achievement->_id, next);
    Grant(request, {achievement->levels[next].reward, 1});
    request.reply.Add("achievement_id", achievement->_id).Add("achievement_level", next);
}

void CollectMission(Request& request) {
    Missions& missions = request.account.station.missions;
    Require(missions.complete, NotEarned);
    Grant(request, Found(missions.Definition())->battle.rewards);
    request.reply.Add("mission_id", missions._id);
    if (missions._id == 0) {
        // The security faction's welcome: a destroyer waits in the hangar once the first mission is collected.
        request.account.AddShip(
            {.hull = "arbiter", .name = "PulseArb", .hardpoints = {"pulsecannonm1c", "pulsecannonm1c"}});
    }
    // Replaces the whole record, so no field of the collected mission carries over. This has to
    // come last, because the reply and the test for the first mission still need the old id.
    missions = {._id = missions._id + 1};
}

void ClaimPendingReward(Request& request) {
    auto& pending = request.account.pendingRewards;
    PendingReward& reward =
        *Found(FindBy(pending, &PendingReward::_id, request.message.Required<std::string>("rewardId")));
    Require(!reward.isRedeemed, "{T:Error_RewardClaimed}");
    // Only from its start to its end, as the client offers it.
    const DateTime now = DateTime::UtcNow();
    Require(reward.startAt <= now && now <= reward.endAt, "{T:Error_RewardUnavailable}");
    // The entry is marked and stays in the list, so a second claim meets the claimed error, and
    // the list sent back below already shows it as redeemed.
    reward.isRedeemed = true;
    Grant(request, reward.rewards);
    request.reply.Add("pendingRewards", ToMessage(pending));
}

void ListEvents(Request& request) {
    request.reply.Add("goalEvents", ToMessage(request.world.events));
}

/// The player's standing in the event that the client shows: the row of the event's board that stands for them (their
/// own, or their corporation's when the event ranks corporations), and the points they earned in it themselves.
struct EventStanding {
    const GoalEvent* event = nullptr;
    std::optional<LeaderboardItem> row;
    int contribution = 0;

    // There is no row without a current event, nor for a player outside any corporation when the
    // event ranks corporations. The player's own contribution is read in either case.
    explicit EventStanding(const Request& request)
        : event(CurrentEvent(request.world, DateTime::UtcNow())),
          contribution(EventScoreOf(request.world, request.account.Id())) {
        const Station& station = request.account.station;
        const std::optional<std::string> rowId =
            event && RanksCorporations(*event) ? station.CorporationIDAccepted() : std::optional(request.account.Id());
        if (event && rowId) {
            // The board ranks the commanders of other sectors too.
            row = PlaceOn(request.world, "event", *rowId);
        }
    }

    /// Prizes wait from the event's end until its store closes, for those who earned something in it.
    bool CanRedeem(const Account& account) const {
        const DateTime now = DateTime::UtcNow();
        return event && event->endAt <= now && now < event->closeAt && contribution > 0 &&
               std::ranges::count(account.redeemedEvents, event->_id) == 0;
    }
};

void GetEventScore(Request& request) {
    const EventStanding standing(request);
    const GoalEventEntry entry{
        .score = standing.row, .canRedeem = standing.CanRedeem(request.account), .contribution = standing.contribution};
    request.reply.Add("eventEntry", ToMessage(entry));
}

void ClaimEventReward(Request& request) {
    const EventStanding standing(request);
    Require(standing.CanRedeem(request.account), NotEarned);
    Inventory rewards;
    if (standing.row) {
        // The score tier and the rank tier add up, and a null one is skipped. Without a row the
        // inventory stays empty.
        for (const auto* tier :
             {standing.event->GetScoreReward(standing.row->score), standing.event->GetRankReward(standing.row->rank)}) {
            if (tier) {
                rewards = rewards + tier->reward;
            }
        }
    }
    request.account.redeemedEvents.push_back(standing.event->_id);
    Grant(request, rewards);
}

void EventContribution(Request& request) {
    const Corporation& corporation = *Found(request.world.CorporationOf(request.account));
    GoalEventContribution shares{._id = corporation._id};
    const GoalEvent* event = CurrentEvent(request.world, DateTime::UtcNow());
    const auto given =
        event ? ContributionsTo(request.world, *event, DateTime::UtcNow()) : std::map<std::string, int, std::less<>>{};
    // The roster decides who is listed: a member without points appears with 0, and points of
    // anyone else are left out. Without a current event the map is empty, so everyone gets 0.
    for (const CorporationMember& member : corporation.members) {
        const auto points = given.find(member._id);
        shares.contributions.Add(member._id, points != given.end() ? points->second : 0);
    }
    request.reply.Add("contributions", ToMessage(shares));
}

void GetReferralStatus(Request& request) {
    request.reply.Add("referralStatus", ToMessage(ReferralStatus{
                                            ._id = request.account.Id(), .referrals = 2, .reward = {"swarm_sm3i", 1}}));
}

} // namespace

void AddRewardHandlers(GameServer& server) {
    server.On(Opcode::DailyMissionsRefresh, DailyMissionsRefresh);
    server.On(Opcode::DailyMissionsCollectDrop, DailyMissionsCollectDrop);
    server.On(Opcode::DailyMissionsCollect, DailyMissionsCollect);
    server.On(Opcode::DailyMissionsCollectMajor, DailyMissionsCollectMajor);
    server.On(Opcode::CollectAchievement, CollectAchievement);
    server.On(Opcode::CollectMission, CollectMission);
    server.On(Opcode::ClaimPendingReward, ClaimPendingReward);
    server.On(Opcode::ListEvents, ListEvents);
    server.On(Opcode::GetEventScore, GetEventScore);
    server.On(Opcode::ClaimEventReward, ClaimEventReward);
    server.On(Opcode::EventContribution, EventContribution);
    server.On(Opcode::GetReferralStatus, GetReferralStatus);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
