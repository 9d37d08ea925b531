#pragma once

#include "client/GameEventBehaviour.h"
#include "model/Inventory.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class CharacterPlaceholder;
class GenericButton;
class InputElement;
class InventoryAnimatedRow;
class ItemDisplay;
struct GoalEventEntry;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Events {

/// One tier of an event's rewards, which opens to show its items. The two ladders differ only in their label.
class EventRewardDisplay : public Component {
public:
    Event<EventRewardDisplay&> OnSelect;
    Ref<BaseTextDisplay> scoreText;
    Ref<SceneObject> currentContainer;
    Ref<SceneObject> itemContainer;
    Ref<SceneObject> accordionArrow;
    Ref<ItemDisplay> itemTemplate;
    Ref<InputElement> input;

    bool IsOpen() const { return isOpen; }
    void SetOpen(bool open);
    void Toggle() { SetOpen(!isOpen); }

protected:
    void OnEnable() override;
    void ShowTier(const std::string& label, const Inventory& rewards, bool isSelected);

private:
    std::vector<Ref<ItemDisplay>> items;
    bool isOpen = false;
};

/// A tier of the score ladder: reach the score, earn its items.
class GoalEventRewardDisplay final : public EventRewardDisplay {
public:
    void Set(int score, const Inventory& rewards, bool isSelected);
};

/// A tier of the rank ladder, which covers a range of 0-based ranks.
class RankRewardDisplay final : public EventRewardDisplay {
public:
    void Set(int rankMin, int rankMax, const Inventory& rewards, bool isSelected);
};

/// A ladder of tiers as an accordion: one of them is open at a time, at first the top one.
template <class Row>
class EventRewardList : public TemplateList<Row> {
public:
    void SetOpen(EventRewardDisplay& row);

protected:
    void OnItemAdded(Row& row) override;
    void OnItemRemoved(Row& row) override;
};

class ScoreRewardList final : public EventRewardList<GoalEventRewardDisplay> {};
class RankRewardList final : public EventRewardList<RankRewardDisplay> {};

/// The prize of an event whose store is open: what the player's rank and score earned, and the button that claims
/// it.
class CollectEventPrizeView final : public Component {
public:
    Ref<GenericButton> collectButton;
    Ref<SceneObject> noEntryContainer;
    Ref<SceneObject> collectedContainer;
    Ref<SceneObject> pendingContainer;
    Ref<InventoryAnimatedRow> rankRewardsDisplay;
    Ref<InventoryAnimatedRow> scoreRewardsDisplay;

    void Set(const Shared<GoalEventEntry>& entry);

protected:
    void OnEnable() override;

private:
    void Show(const Ref<SceneObject>& state);
    void CollectButton_OnClick();
    void OnClaimed(const std::optional<Inventory>& rewards);
};

/// What the current event is about, the two ladders with the player's tiers marked, and the prize.
class GoalEventInfoView final : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> descriptionText;
    Ref<SceneObject> progressContainer;
    Ref<CollectEventPrizeView> collectView;
    Ref<SceneObject> loadedContainer;
    Ref<SceneObject> loadingContainer;
    Ref<CharacterPlaceholder> characterContainer;
    Ref<ScoreRewardList> scoreRewardList;
    Ref<RankRewardList> leaderboardRewardList;
    Ref<SceneObject> noCorpContainer;
    Ref<SceneObject> noContributionContainer;
    Ref<AllianceNameDisplay> corporationName;

    void Reload(int currentScore, int currentRank, int contribution);
    void SetDefaults() { Reload(0, -1, 0); }
    void UpdateSelfScore();
    void UpdateEventState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SecondTick() override { UpdateEventState(); }
};

} // namespace Com::Brenmoor::Talvane::Windows::Events
