#pragma once

#include "client/ClientManager.h"
#include "client/GameEventBehaviour.h"
#include "model/economy/PendingReward.h"
#include "ui/items/UITemplateListInventory.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
}

namespace Com::Brenmoor::Talvane::Windows::Mail {

/// One pending reward: what it is and holds, and whether it can be redeemed now, soon, or no longer. It follows the
/// clock second by second.
class RewardsViewItem : public GameEventBehaviour {
public:
    enum class Phase { Redeemed, Upcoming, Open, Expired };

    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> desciptionText;
    Ref<BaseTextDisplay> typeText;
    Ref<GenericButton> redeemButton;
    Ref<BaseTextDisplay> redeemTitle;
    Ref<BaseTextDisplay> redeemTimer;
    /// Copies of its template, the reward tile.
    UITemplateListInventory _rewardList;

    const Shared<PendingReward>& Reward() const { return reward; }
    /// The first that holds: redeemed, not started, not yet past its end, or expired.
    static Phase PhaseOf(const PendingReward& reward, DateTime now);

    void Set(Shared<PendingReward> value);

protected:
    void OnEnable() override;
    void SecondTick() override;

private:
    void RedeemButton_OnClick();
    static void OnClaimRewardResponse(const Ref<RewardsViewItem>& row, const ErrorText& error,
                                      const ClientManager::Rewards& rewards);

    Shared<PendingReward> reward;
};

/// The rewards waiting for the player, in the manager's order, or a notice that there are none.
class RewardsView : public Component {
public:
    Ref<SceneObject> noRewardsContainer;
    Ref<RewardsViewItem> rewardItemTemplate;

    const std::vector<Ref<RewardsViewItem>>& Rows() const { return _rewardList.All(); }

protected:
    void OnCreate() override { _rewardList = UITemplateList(rewardItemTemplate); }
    void OnEnable() override;
    void OnDisable() override { _rewardList.Clear(); }

private:
    void RewardManager_OnRewardsUpdate();

    UITemplateList<RewardsViewItem> _rewardList;
};

} // namespace Com::Brenmoor::Talvane::Windows::Mail
