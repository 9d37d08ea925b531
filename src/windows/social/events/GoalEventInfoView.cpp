/*
 * Drives the info tab of a goal event: its description, the score and rank ladders, and the
 * claiming of the prize. GoalEventInfoView listens for score updates from EventManager, and
 * UpdateSelfScore passes each entry to Reload, which rebuilds the ladders, and to
 * CollectEventPrizeView, which shows what can be claimed. UpdateEventState handles what depends on
 * the event's phase and the player's corporation. The ladder rows only report taps;
 * EventRewardList decides which row is open.
 */
#include "windows/social/events/GoalEventInfoView.h"

#include "base/Culture.h"
#include "client/managers/EventManager.h"
#include "client/managers/StationManager.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventEntry.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/InventoryAnimatedRow.h"
#include "ui/items/ItemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/ResourcePlaceholder.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane::Windows::Events {
namespace {

using Character = CharacterPlaceholder::Character;

// A quarter turn of the arrow about the z axis marks an open tier.
constexpr float ArrowOpenDegrees = -90;

/// An entry without a row has not scored or been ranked.
LeaderboardItem StandingOf(const GoalEventEntry& entry) {
    return entry.score.value_or(LeaderboardItem{.score = 0, .rank = LeaderboardItem::NoRank});
}

// A null tier means that none was earned, and gives an empty inventory.
Inventory RewardOf(const GoalEventReward* tier) {
    return tier ? tier->reward : Inventory();
}

} // namespace

void EventRewardDisplay::SetOpen(bool open) {
    isOpen = open;
    accordionArrow->SetLocalEulerAngles({0, 0, open ? ArrowOpenDegrees : 0});
    itemContainer->SetActive(open);
}

// A tap just raises OnSelect. The row doesn't open itself, because the list must close the others
// in the same step.
void EventRewardDisplay::OnEnable() {
    WhileEnabled(input->OnClick, [this] { OnSelect(*this); });
}

// Reuses the item displays of earlier calls. With two in the pool and three rewards, the first two
// are set again and a third is copied from the template into the template's parent; with one
// reward, the second is hidden and kept for later. Dead references are dropped first, since the
// loops below use every entry without a check.
void EventRewardDisplay::ShowTier(const std::string& label, const Inventory& rewards, bool isSelected) {
    std::erase_if(items, [](const Ref<ItemDisplay>& item) { return !item; });
    int index = 0;
    for (const auto& [itemId, count] : rewards) {
        if (index == std::ssize(items)) {
            items.push_back(CopyOf(*itemTemplate, itemTemplate->Object().Parent()));
        }
        items[index]->Set(itemId, count);
        items[index]->Object().SetActive(true);
        ++index;
    }
    for (; index < std::ssize(items); ++index) {
        items[index]->Object().SetActive(false);
    }
    scoreText->SetText(label);
    currentContainer->SetActive(isSelected);
}

void GoalEventRewardDisplay::Set(int score, const Inventory& rewards, bool isSelected) {
    ShowTier(DisplayFormat("{{T:Event_RequiredScore|score:{0:N0}}}", score), rewards, isSelected);
}

// Both bounds are 0-based and inclusive, and are shown from 1: 0 to 0 reads as rank 1, and 1 to 9
// as ranks 2 to 10.
void RankRewardDisplay::Set(int rankMin, int rankMax, const Inventory& rewards, bool isSelected) {
    ShowTier(rankMin == rankMax
                 ? DisplayFormat("{{T:Event_RankTier|rank:{0:N0}}}", rankMin + 1)
                 : DisplayFormat("{{T:Event_RanksTier|first:{0:N0}|last:{1:N0}}}", rankMin + 1, rankMax + 1),
             rewards, isSelected);
}

// Opens the given row and closes the rest, so tapping the open row leaves it open. The list is
// aligned before the event goes up, so that its parents work with the new height.
template <class Row>
void EventRewardList<Row>::SetOpen(EventRewardDisplay& row) {
    this->ForEach([&](Row& each) { each.SetOpen(&each == &row); });
    this->Align(true);
    BehaviourExtensions::SendAlignEventUpwards(this);
}

// The first row added opens and later ones start closed. As GoalEventInfoView::Reload clears and
// refills the lists, each rebuild starts again from the top tier.
template <class Row>
void EventRewardList<Row>::OnItemAdded(Row& row) {
    row.SetOpen(this->Count() == 1);
    row.OnSelect.Add(this, &EventRewardList::SetOpen);
}

template <class Row>
void EventRewardList<Row>::OnItemRemoved(Row& row) {
    row.OnSelect.Remove(this, &EventRewardList::SetOpen);
}

// The member bodies stand in this source file, so both row types are instantiated here for the
// other sources that use ScoreRewardList and RankRewardList.
template class EventRewardList<GoalEventRewardDisplay>;
template class EventRewardList<RankRewardDisplay>;

// No entry and an entry with a contribution of 0 count alike as having taken no part. Otherwise
// canRedeem alone decides between pending and collected; without a current event both prize rows
// are simply empty.
void CollectEventPrizeView::Set(const Shared<GoalEventEntry>& entry) {
    if (!entry || entry->contribution == 0) {
        Show(noEntryContainer);
        collectButton->SetEnabled(false);
        return;
    }
    const Shared<GoalEvent> event = EventManager::CurrentEvent();
    const LeaderboardItem standing = StandingOf(*entry);
    // The first rank tier would otherwise claim an unranked player.
    const bool isRanked = standing.rank >= 0;
    rankRewardsDisplay->Set(event && isRanked ? RewardOf(event->GetRankReward(standing.rank)) : Inventory());
    scoreRewardsDisplay->Set(event ? RewardOf(event->GetScoreReward(standing.score)) : Inventory());
    Show(entry->canRedeem ? pendingContainer : collectedContainer);
    collectButton->SetEnabled(entry->canRedeem);
}

void CollectEventPrizeView::OnEnable() {
    WhileEnabled(collectButton->OnClick, &CollectEventPrizeView::CollectButton_OnClick);
}

// Activates the one container that equals the argument, so callers must pass one of these three
// fields; anything else would hide them all.
void CollectEventPrizeView::Show(const Ref<SceneObject>& state) {
    for (const Ref<SceneObject>& each : {noEntryContainer, collectedContainer, pendingContainer}) {
        each->SetActive(each == state);
    }
}

void CollectEventPrizeView::CollectButton_OnClick() {
    // Disabled before the request goes out, so a second tap can't send another claim while the
    // first is pending. OnClaimed enables it again if the claim fails.
    collectButton->SetEnabled(false);
    EventManager::ClaimRewards(IfEnabled(this, &CollectEventPrizeView::OnClaimed));
}

void CollectEventPrizeView::OnClaimed(const std::optional<Inventory>& rewards) {
    if (!rewards) {
        // Refused or lost: the prize is still waiting.
        Show(pendingContainer);
        collectButton->SetEnabled(true);
        return;
    }
    GameWindowController::OpenItemRewardsPopup(*rewards);
    Show(collectedContainer);
    collectButton->SetEnabled(false);
}

// Subscribes before asking for the score, so an update raised during the request isn't missed.
// SetDefaults fills in the description and ladders without a standing, and the closing
// UpdateSelfScore then applies the entry that EventManager already holds, if there is one.
void GoalEventInfoView::OnEnable() {
    GameEventBehaviour::OnEnable();
    EventManager::OnScoreUpdated.Add(this, &GoalEventInfoView::UpdateSelfScore);
    UpdateEventState();
    SetDefaults();
    EventManager::ReloadSelfScore();
    UpdateSelfScore();
}

void GoalEventInfoView::OnDisable() {
    EventManager::OnScoreUpdated.Remove(this, &GoalEventInfoView::UpdateSelfScore);
}

// Also runs on SecondTick, so the progress note and the prize card follow the event as it ends and
// its store opens or closes.
void GoalEventInfoView::UpdateEventState() {
    const Shared<GoalEvent> event = EventManager::CurrentEvent();
    if (!event) {
        Object().SetActive(false);
        return;
    }
    const bool isCorporationEvent = event->participant == GoalEventParticipant::Corporation;
    if (isCorporationEvent && !(station && station->IsCorporationAccepted())) {
        noCorpContainer->SetActive(true);
        progressContainer->SetActive(false);
        collectView->Object().SetActive(false);
    } else {
        noCorpContainer->SetActive(false);
        progressContainer->SetActive(event->IsRunning());
        collectView->Object().SetActive(event->IsStoreOpen());
        corporationName->Object().SetActive(isCorporationEvent);
        // The station can't be null here: a corporation event without a station or an accepted
        // corporation took the branch above.
        if (isCorporationEvent) {
            corporationName->Set(station->CorporationIDAccepted());
        }
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

// A null entry means the score is still loading. The defaults then mark no rank tier, and
// collectView is still updated, so it doesn't keep the state of an earlier entry.
void GoalEventInfoView::UpdateSelfScore() {
    const Shared<GoalEventEntry> entry = EventManager::CurrentScore();
    loadingContainer->SetActive(!entry);
    loadedContainer->SetActive(static_cast<bool>(entry));
    if (entry) {
        const LeaderboardItem standing = StandingOf(*entry);
        Reload(standing.score, standing.rank, entry->contribution);
    } else {
        SetDefaults();
    }
    collectView->Set(entry);
}

void GoalEventInfoView::Reload(int currentScore, int currentRank, int contribution) {
    const Shared<GoalEvent> event = EventManager::CurrentEvent();
    if (!event) {
        return;
    }
    descriptionText->SetText(event->Description());
    characterContainer->Swap(event->type == GoalEventType::BattleScore     ? Character::RedSun_Man
                             : event->type == GoalEventType::DestroyRedSun ? Character::NightRaven_Woman
                                                                           : Character::VXSecurity_Man);
    scoreRewardList->Clear(false);
    const GoalEventReward* scoreTier = event->GetScoreReward(currentScore);
    // Tiers are matched by address, so the loop must take references; a copy would never equal the
    // pointer from GetScoreReward.
    for (const GoalEventReward& tier : event->scoreRewards) {
        const Ref<GoalEventRewardDisplay> row = scoreRewardList->Create();
        row->Set(tier.score, tier.reward, &tier == scoreTier);
        scoreRewardList->Add(row);
    }
    leaderboardRewardList->Clear(false);
    // An unranked player has a negative rank and gets no marked tier.
    const GoalEventReward* rankTier = currentRank >= 0 ? event->GetRankReward(currentRank) : nullptr;
    // On this ladder a tier's score field holds its last 0-based rank, and its first rank follows
    // from the tier before. Bounds of 0, 9 and 49 give 0 to 0, 1 to 9 and 10 to 49. This needs the
    // tiers in ascending order.
    for (std::size_t i = 0; i < event->rankRewards.size(); ++i) {
        const GoalEventReward& tier = event->rankRewards[i];
        // The first tier starts at the top, whatever its bound.
        const int lower = i == 0 ? 0 : event->rankRewards[i - 1].score + 1;
        const Ref<RankRewardDisplay> row = leaderboardRewardList->Create();
        row->Set(lower, tier.score, tier.reward, &tier == rankTier);
        leaderboardRewardList->Add(row);
    }
    // This is also true for the defaults, but the notice lies inside loadedContainer and so stays
    // out of sight while the score is loading.
    noContributionContainer->SetActive(event->participant == GoalEventParticipant::Corporation && contribution == 0);
    BehaviourExtensions::SendAlignEventUpwards(this);
    UpdateEventState();
}

} // namespace Com::Brenmoor::Talvane::Windows::Events
