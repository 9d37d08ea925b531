/*
 * Turns the station's stats and collected levels into achievement rows, and lets the player
 * collect a level that has been reached. StatsView rebuilds the whole list when it is enabled and
 * on each station update, then sorts it by what the rows show. A row works out its state in
 * Reload, and the sort reads that state back through IsComplete and Progress, so rows must be
 * filled before they are sorted.
 */
#include "windows/social/self/StatsView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/items/ItemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane::Windows::Self {

void StatsListItem::Set(const Shared<AchievementDefinition>& achievement) {
    Achievement = achievement;
    Reload();
}

void StatsListItem::Reload() {
    // Needs a station and an achievement with at least one level, since levels[next] is read
    // below. StatsView::OnStationUpdated checks for both before it fills a row.
    const Station& station = *StationManager::station;
    const auto& levels = Achievement->levels;
    const int last = static_cast<int>(levels.size()) - 1;
    // Levels are counted from zero and a negative value means none collected. With three levels,
    // last is 2: collected -1 gives next 0, collected 1 gives next 2, and collected 2 also gives
    // next 2, which marks the achievement as complete.
    const int collected = std::min(station.achievements.GetLevel(Achievement->_id), last);
    const int next = std::min(collected + 1, last);
    // The stat is limited to the range of int before the cast, so a larger one stays at the
    // maximum instead of wrapping round.
    const auto stat = static_cast<int>(std::clamp<std::int64_t>(
        station.stats.GetStat(Achievement->stat), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

    titleText->SetText(Achievement->title);
    for (const Ref<BaseTextDisplay>& label : currentValueTexts) {
        label->SetText(DisplayFormat("{0:N0}", stat));
    }
    // A reward that the codex does not know is not shown at all.
    const Shared<ItemDefinition> reward = CodexDefinition::instance->items.ValueOr(levels[next].reward);
    if (reward) {
        rewardItem->Set(reward);
    }
    // Adding 2 turns the zero-based collected level into the one-based number of the next: with
    // none collected, -1 + 2 shows level 1.
    levelText->SetText(Format("{{T:Stats_Level|level:{0}}}", collected + 2));
    const int minimum = collected < 0 ? 0 : levels[collected].required;
    const int maximum = levels[next].required;
    minText->SetText(DisplayFormat("{0:N0}", minimum));
    maxText->SetText(DisplayFormat("{0:N0}", maximum));
    // The bar covers only the stretch between two levels. With 100 and 250 required, a stat of 160
    // gives 60 / 150 = 0.4. Equal bounds, as in a complete achievement, give a full bar and avoid
    // dividing by zero.
    progressBar->value = minimum == maximum || stat >= maximum
                             ? 1.0F
                             : static_cast<float>(static_cast<double>(stat - minimum) / (maximum - minimum));

    const bool isComplete = next == collected;
    progressObject->SetActive(!isComplete && stat < maximum);
    collectObject->SetActive(!isComplete && stat >= maximum);
    maxLevelObject->SetActive(isComplete);
    prizeObject->SetActive(!isComplete);
    rewardItem->Object().SetActive(!isComplete && reward);
}

bool StatsListItem::IsComplete() const {
    return maxLevelObject->IsActiveSelf();
}

float StatsListItem::Progress() const {
    return progressBar->value;
}

void StatsListItem::OnEnable() {
    WhileEnabled(collectButton->OnClick, &StatsListItem::CollectButton_OnClick);
}

void StatsListItem::CollectButton_OnClick() {
    // The button stays off while the request runs, so one tap sends one request. Any reply turns
    // it on again, with or without rewards.
    collectButton->SetDisabled();
    ClientManager::CollectAchievement(Achievement->_id, IfAlive(this, [this](const ClientManager::Rewards& rewards) {
                                          collectButton->SetEnabled();
                                          if (rewards) {
                                              GameWindowController::OpenItemRewardsPopup(*rewards);
                                          }
                                      }));
}

void StatsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

void StatsView::OnStationUpdated() {
    if (!station) {
        return;
    }
    statsList->Clear(false);
    for (const Shared<AchievementDefinition>& achievement : CodexDefinition::instance->achievementDefinitions) {
        // One without levels has nothing to work toward.
        if (achievement && !achievement->levels.empty()) {
            const Ref<StatsListItem> row = statsList->Create();
            row->Set(achievement);
            statsList->Add(row);
        }
    }
    statsList->Sort([](const StatsListItem& first, const StatsListItem& second) {
        // Completeness is compared first because a complete row also has a full bar and would
        // otherwise mix with those ready to collect.
        if (first.IsComplete() != second.IsComplete()) {
            return second.IsComplete();
        }
        return first.Progress() > second.Progress();
    });
    statsList->Align();
    BehaviourExtensions::SendAlignEventUpwards(this);
}

} // namespace Com::Brenmoor::Talvane::Windows::Self
