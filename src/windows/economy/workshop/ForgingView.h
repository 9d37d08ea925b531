#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class InputItem;
class Inventory;
class InventoryList;
class ItemDisplay;
class ScrollingArea;
struct ForgeItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Workshop {

/// One forge recipe in the grid, shown by what it gives; lit when the whole cost is at hand.
class ForgingItem : public Component {
public:
    Event<ForgingItem&> onClicked;

    Ref<ItemDisplay> itemDisplay;
    Shared<ForgeItemDefinition> defintion;

    /// The one on the same object.
    Ref<InputElement> input() const;
    void Set(Shared<ForgeItemDefinition> definition, bool isFull);

protected:
    void OnEnable() override;

private:
    void Input_OnClick(InputElement& element, InputItem& item);
};

/// The forging page: the recipes the player holds something of, and the chosen one in a chosen multiple.
class ForgingView : public GameEventBehaviour {
public:
    static constexpr int MaxAmount = 50;

    Ref<ForgingItem> cellTemplate;
    Ref<ScrollingArea> scrollingArea;
    Ref<SceneObject> noneContainer;
    Ref<SceneObject> selectedContainer;
    Ref<SceneObject> nothingSelectedContainer;
    Ref<ItemDisplay> selectedItem;
    Ref<BaseTextDisplay> selectedAmount;
    Ref<InventoryList> costList;
    Ref<GenericButton> forgeButton;
    Ref<GenericButton> incButton;
    Ref<GenericButton> decButton;

    UITemplateList<ForgingItem> current;
    Shared<ForgeItemDefinition> selected;
    int amount = 1;

    bool CanForge() const;
    void Select(const Shared<ForgeItemDefinition>& definition);
    void Clear();
    bool CanAfford(const Inventory& items) const;
    /// Whether the station holds any of the items, leaving out currencies and helium-3. The first such item in the
    /// cost decides.
    bool CanPartAfford(const Inventory& items) const;

protected:
    void OnCreate() override { current = UITemplateList(cellTemplate); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void Refresh();
    void OnClicked(ForgingItem& cell);
    void ChangeAmount(int step);
    void ForgeButton_OnClick();
};

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
