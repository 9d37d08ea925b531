#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "model/codex/ItemQuality.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class InputItem;
class InventoryList;
class ItemDisplay;
class Picture;
class ScrollingArea;
class TimerCollectDisplay;
struct Cost;
struct CraftingDefinition;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Workshop {

/// One recipe in the list: the item it makes, and whether it is locked, affordable or not.
class WorkshopCraftingListItem : public GameEventBehaviour {
public:
    Event<WorkshopCraftingListItem&> OnClick;

    Ref<InputElement> inputElement;
    Ref<ItemDisplay> item;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> labelText;
    /// Locked recipes are not.
    bool IsAvailable = false;
    Shared<CraftingDefinition> definition;

    void Set(Shared<CraftingDefinition> recipe);

protected:
    void OnEnable() override;

private:
    void InputElement_OnClick(InputElement& element, InputItem& item);
};

/// The recipes that one level of the workshop unlocks, under its header.
class WorkshopCraftingSublist : public Component {
public:
    Ref<BaseTextDisplay> titleText;
    Ref<WorkshopCraftingListItem> rowTemplate;
    UITemplateList<WorkshopCraftingListItem> rows;

protected:
    void OnCreate() override { rows = UITemplateList(rowTemplate); }
};

/// The running crafting job: its timer and the item it makes.
class WorkshopCraftingBusy : public GameEventBehaviour {
public:
    Ref<TimerCollectDisplay> progressDisplay;
    Ref<ItemDisplay> rewardedItem;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
};

/// The chosen recipe in the chosen quality, with its cost, its time and the button that starts it.
class WorkshopCraftView : public GameEventBehaviour {
public:
    Shared<CraftingDefinition> craftingDefinition;
    ItemQuality selectedQuality = ItemQuality::Normal;

    Ref<SceneObject> detailsContainer;
    Ref<ItemDisplay> targetItem;
    Ref<InventoryList> costList;
    Ref<BaseTextDisplay> durationLabel;
    Ref<GenericButton> craftButton;
    Ref<InputElement> increaseQualityButton;
    Ref<InputElement> decreaseQualityButton;
    Ref<Picture> increaseQualityIcon;
    Ref<Picture> decreaseQualityIcon;

    Shared<ItemDefinition> BaseDefinition() const;
    /// Empty when the recipe's item has no such quality.
    Shared<ItemDefinition> CurrentDefinition() const;
    Cost CurrentCost() const;

    void Set(Shared<CraftingDefinition> recipe);
    void Reload();
    void TryIncreaseQuality();
    void TryDecreaseQuality();
    /// Only to a quality that the recipe's item has.
    void TrySetQuality(ItemQuality quality);
    bool CanIncreaseQuality() const { return selectedQuality < ItemQuality::Legendary; }
    bool CanDecreaseQuality() const { return selectedQuality > ItemQuality::Normal; }

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Reload(); }

private:
    void CraftButton_OnClick();
};

/// The crafting page: the recipes by the workshop level that unlocks them, and either the craft panel or the job.
class CraftingView : public GameEventBehaviour {
public:
    /// Where the list was scrolled to, as a share of its range; kept while the program runs.
    static inline float savedScrollY = 0;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { savedScrollY = 0; }

    Ref<ScrollingArea> scrollingArea;
    Ref<WorkshopCraftingSublist> sublistTemplate;
    Ref<SceneObject> idleContainer;
    Ref<WorkshopCraftingBusy> busyContainer;
    Ref<WorkshopCraftView> craftView;
    std::string selected_id;

    UITemplateList<WorkshopCraftingSublist> seperatorList;

    bool IsCraftingBusy() const;
    void Select(const std::string& id, bool isPlayerClick);
    void ItemClicked(WorkshopCraftingListItem& row);
    void Clear();
    void SaveScrollPosition();
    void RestoreScrollPosition();

protected:
    void OnCreate() override { seperatorList = UITemplateList(sublistTemplate); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void Refresh();
    void BusyContainer_OnClickCollect();
};

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
