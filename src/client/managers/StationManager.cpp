/*
 * Keeps the player's station current from server messages and derives counts and progress from it.
 * HandleData either swaps in a whole station through Replace or applies a partial payload to the
 * present one, and dispatches an update after each change. The station is null before the first
 * message and after a disconnect, so code that reads it has to check first. Login also starts a
 * delayed refresh of the daily missions, and push token changes are passed on to the server.
 */
#include "client/managers/StationManager.h"

#include "base/Numbers.h"
#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationProgress.h"
#include "engine/scene/Routine.h"
#include "model/Inventory.h"
#include "model/Sum.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/SetInventoryPayload.h"
#include "model/station/Station.h"
#include "model/station/UpdateShipRepairPayload.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/NotificationManager.h"
#include "ui/alerts/GameAlertManager.h"
#include "windows/social/missions/DailyMissionsView.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr double DailyMissionsDelaySec = 2;

void SendToken() {
    ClientManager::RegisterPushToken(NotificationManager::Token().value_or(""), NotificationManager::TokenProvider);
}

void Replace(Shared<Station> next) {
    const Shared<Station> previous = StationManager::station;
    // The server files the token under the corporation too, for its alerts.
    if (!previous || previous->CorporationID() != next->CorporationID()) {
        SendToken();
    }
    if (previous) {
        // Needs the old and the new station side by side, so it runs before the field is
        // overwritten.
        ReportStationProgress(*previous, *next);
    }
    StationManager::station = std::move(next);
    StationManager::DispatchUpdate();
}

void SetInventory(const SetInventoryPayload& payload) {
    Inventory gains;
    for (const auto& [id, count] : payload.inventory) {
        // Payload counts are new totals, not differences, so gains must be worked out before Apply
        // overwrites the stock. From 5 to 8 gives a gain of 3; from 5 to 2 gives 0, because losses
        // are not rewards.
        gains.Inc(id, std::max(0, count - StationManager::station->inventory.CountOf(id)));
    }
    StationManager::station->Apply(payload);
    StationManager::DispatchUpdate();
    GameAlertManager::AddItemRewards(gains);
}

void HandleData(Opcode, const MessageDictionary& message, const OptionalError&) {
    // A whole station goes first, so that repair or inventory data in the same message lands on
    // the new one.
    if (message.ContainsKey("station")) {
        Replace(message.Required<Shared<Station>>("station"));
    }
    if (StationManager::station && message.ContainsKey("a:shipRepair")) {
        StationManager::station->Apply(message.Required<UpdateShipRepairPayload>("a:shipRepair"));
        StationManager::DispatchUpdate();
    }
    if (StationManager::station && message.ContainsKey("a:setInventory")) {
        SetInventory(message.Required<SetInventoryPayload>("a:setInventory"));
    }
}

Routine RefreshDailyMissionsSoon() {
    co_await Wait::RealSeconds(DailyMissionsDelaySec);
    // Checked after the wait, as the connection may have dropped or the station may not have
    // arrived by then. In that case the refresh is skipped, not postponed.
    if (StationManager::IsReadyForGameView()) {
        Windows::Missions::DailyMissionsView::RefreshIfRequired();
    }
}

int CollectedLevels(const Station& station, const AchievementDefinition& achievement) {
    // Turns a zero-based level index, with -1 for none, into a count. With three levels, -1 gives
    // 0, 1 gives 2, and an index of 7 is clamped to 2 and gives 3. Without levels the result is 0.
    return Clamp(station.achievements.GetLevel(achievement._id), -1, static_cast<int>(achievement.levels.size()) - 1) +
           1;
}

} // namespace

bool StationManager::IsReadyForGameView() {
    return ClientManager::IsConnectedAndLoggedIn() && station;
}

int StationManager::UnopenedCrates() {
    if (!station) {
        return 0;
    }
    return Sum(station->inventory, [](const auto& stock) {
        const auto item = CodexDefinition::instance->items.ValueOr(stock.first);
        // Adds up the stock, not the kinds: 3 of one crate and 2 of another make 5. Ids that the
        // codex does not know add nothing.
        return item && item->type == ItemType::Crate ? stock.second : 0;
    });
}

int StationManager::CompletedAchievements() {
    if (!station) {
        return 0;
    }
    return CountIf(CodexDefinition::instance->achievementDefinitions, [](const auto& achievement) {
        // The collected count is also the index of the next level to collect. An achievement
        // counts once even if several of its levels have been reached, and not at all when
        // everything is collected.
        const std::size_t next = CollectedLevels(*station, *achievement);
        return next < achievement->levels.size() &&
               station->stats.GetStat(achievement->stat) >= achievement->levels[next].required;
    });
}

AchievementStanding StationManager::AchievementProgress(const Station& station, const std::string& achievementId) {
    const auto achievement = CodexDefinition::GetAchievementDefinition(achievementId);
    if (!achievement || achievement->levels.empty()) {
        return {};
    }
    const std::size_t collected = CollectedLevels(station, *achievement);
    // With all levels collected there is no next one, so the last level stands in and its reward
    // is shown.
    const auto& next = achievement->levels[std::min(collected, achievement->levels.size() - 1)];
    const std::int64_t start = collected == 0 ? 0 : achievement->levels[collected - 1].required;
    const std::int64_t value = station.stats.GetStat(achievement->stat);
    if (value >= next.required) {
        return {100, next.reward};
    }
    // Progress runs from the last collected level to the next. With levels at 10 and 50, the first
    // collected and a value of 20, it is 10 of 40, or 25. The divisor cannot be zero here, because
    // the value lies above start and below the next requirement.
    return {value <= start ? 0 : SaturatingCast(Ratio(value - start, next.required - start) * 100), next.reward};
}

void StationManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleDisconnect, [] { station = nullptr; });
    WhileEnabled(ClientManager::HandleAccountChanged, [] {
        NotificationFlags::DroneLevelUp.reset();
        NotificationFlags::DailyGoalProgress.reset();
        NotificationFlags::AchievementProgress.reset();
    });
    WhileEnabled(NotificationManager::OnTokenUpdate, [] {
        // Without a station nothing is sent yet; Replace registers the token when the first one
        // arrives.
        if (station) {
            SendToken();
        }
    });
    WhileEnabled(ClientManager::HandleLogin, [] { CoroutineSurrigate::StartNow(RefreshDailyMissionsSoon()); });
}

void StationManager::OnDestroy() {
    // The station belongs to this run: one that follows in the same process has not signed in yet.
    station = nullptr;
}

} // namespace Com::Brenmoor::Talvane
