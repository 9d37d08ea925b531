/*
 * Lists the pending rewards and lets the player claim those that are open. The view rebuilds its
 * rows on enable and on every update from the reward manager, and each row then derives its labels
 * and button from the clock once a second. A claim goes to the server with the reward's id, and
 * its answer is handled by a static method that can do without the row.
 */
#include "windows/social/mail/RewardsView.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/Logger.h"
#include "client/managers/RewardManager.h"
#include "model/Clock.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {

// Both ends belong to the open phase. For a reward that runs from 10:00 to 12:00, 09:59 is
// upcoming, 10:00 and 12:00 sharp are open, and a second past 12:00 is expired. A redeemed reward
// stays redeemed whatever the time.
RewardsViewItem::Phase RewardsViewItem::PhaseOf(const PendingReward& reward, DateTime now) {
    if (reward.isRedeemed) {
        return Phase::Redeemed;
    }
    if (reward.startAt > now) {
        return Phase::Upcoming;
    }
    return reward.endAt >= now ? Phase::Open : Phase::Expired;
}

void RewardsViewItem::Set(Shared<PendingReward> value) {
    reward = std::move(value);
    titleText->SetText(reward->title);
    desciptionText->SetText(reward->description);
    typeText->SetText("{T:RewardType_" + EnumName(reward->type) + "}");
    _rewardList.Clear();
    _rewardList.Set(reward->rewards);
    // Without this call the row would show the texts and button state of its template, or of its
    // last use, until the next tick.
    SecondTick();
}

void RewardsViewItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(redeemButton->OnClick, &RewardsViewItem::RedeemButton_OnClick);
}

void RewardsViewItem::SecondTick() {
    GameEventBehaviour::SecondTick();
    // A tick can come before Set has supplied a reward.
    if (!reward) {
        return;
    }
    // The time is read once, so the phase and the countdown agree. Were it read twice, an open
    // reward could show a negative time left.
    const DateTime now = Clock::UtcNow();
    const auto countdown = [](TimeSpan left) { return DateTimeExtensions::NiceCountdown(left, true, true); };
    switch (PhaseOf(*reward, now)) {
    case Phase::Redeemed:
        redeemTitle->SetText("{T:Mail_Awarded}");
        redeemTimer->SetText("{T:Mail_Collected}");
        redeemButton->SetDisabled();
        break;
    case Phase::Upcoming:
        redeemTitle->SetText("{T:Mail_ReadyIn}");
        redeemTimer->SetText(countdown(reward->startAt - now));
        redeemButton->SetDisabled();
        break;
    case Phase::Open:
        redeemTitle->SetText("{T:Mail_ExpiresIn}");
        redeemTimer->SetText(countdown(reward->endAt - now));
        redeemButton->SetEnabled();
        break;
    case Phase::Expired:
        redeemTitle->SetText("{T:Mail_Expired}");
        redeemTimer->SetText("{T:Mail_Unavailable}");
        redeemButton->SetDisabled();
        break;
    }
}

void RewardsViewItem::RedeemButton_OnClick() {
    if (!reward) {
        return;
    }
    redeemButton->SetDisabled();
    Logger::GetLogger<RewardsViewItem>().Info(Format("Redeeming {0}", reward->_id));
    // The callback holds a Ref to the row instead of a bare this pointer, because the answer may
    // come after the row is gone.
    ClientManager::ClaimReward(reward->_id,
                               [row = Ref(this)](const ErrorText& error, const ClientManager::Rewards& rewards) {
                                   OnClaimRewardResponse(row, error, rewards);
                               });
}

// The rewards are shown even when the row has gone in the meantime.
void RewardsViewItem::OnClaimRewardResponse(const Ref<RewardsViewItem>& row, const ErrorText& error,
                                            const ClientManager::Rewards& rewards) {
    // An error that is present but has no text counts as success here.
    if (error && !error->empty()) {
        GenericPopup::OpenGenericError(*error);
        return;
    }
    // An answer without rewards still opens the popup, with an empty inventory.
    GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
    if (row && row->IsActiveAndEnabled()) {
        row->redeemButton->SetEnabled();
    }
}

void RewardsView::OnEnable() {
    WhileEnabled(RewardManager::OnRewardsUpdate, &RewardsView::RewardManager_OnRewardsUpdate);
    RewardManager_OnRewardsUpdate();
}

void RewardsView::RewardManager_OnRewardsUpdate() {
    _rewardList.Clear();
    for (const Shared<PendingReward>& reward : RewardManager::PendingRewards) {
        const Ref<RewardsViewItem> row = _rewardList.Add();
        row->Set(reward);
        row->Object().SetActive(true);
    }
    // Must follow the loop, since the notice depends on how many rows were added.
    noRewardsContainer->SetActive(_rewardList.All().empty());
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
