#pragma once

#include "model/codex/ItemType.h"
#include "ui/windows/GameEventWindow.h"

#include <functional>

namespace Com::Brenmoor::Talvane {
class InputElement;
class InputItem;
class ItemDisplay;
class ScrollingArea;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class InventoryGeneralView;
class InventorySubsystemView;

/// What the station owns: the main resources and credits above, and the items by kind, or the stored subsystems, in
/// five tabs. A tap on a tile opens its item's popup. It always opens on the resources.
class InventoryWindow : public GameEventWindow {
public:
    Ref<ScrollingArea> container;
    Ref<ItemDisplay> oreButton;
    Ref<ItemDisplay> pyriteButton;
    Ref<ItemDisplay> helium3Button;
    Ref<ItemDisplay> chipsButton;
    Ref<BaseTextDisplay> creditCountText;
    Ref<InputElement> creditButton;
    Ref<UISubmenuButton> resourcesButton;
    Ref<UISubmenuButton> equipmentButton;
    Ref<UISubmenuButton> cratesButton;
    Ref<UISubmenuButton> specialButton;
    Ref<UISubmenuButton> subsystemButton;
    Ref<InventoryGeneralView> generalView;
    Ref<InventorySubsystemView> subsystemView;

    void ShowGeneral(std::function<bool(ItemType)> filter);
    void Highlight(const Ref<UISubmenuButton>& button);
    void UpdateItemArea();

    void ResourcesButton_OnClick();
    void ViewEquipment();
    void ViewCrates();
    void ViewSpecial();
    void ViewSubsystems();

    void CreditButton_OnClick();
    void OreButton_OnClick(InputElement& element, InputItem& item);
    void PyriteButton_OnClick(InputElement& element, InputItem& item);
    void Helium3Button_OnClick(InputElement& element, InputItem& item);

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void ShowTab(const Ref<UISubmenuButton>& tab, std::function<bool(ItemType)> filter);
    void AlignContainer();
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
