/*
 * Switches the inventory between its five tabs and keeps the header's amounts up to date. Four
 * tabs share generalView and differ only in the filter they give it, while the fifth shows
 * subsystemView instead. Tab clicks run through ShowTab or ViewSubsystems, which fill the view,
 * mark the tab and scroll to the top. Station updates refill both views under the current filter,
 * so the player stays on the chosen tab.
 */
#include "windows/economy/inventory/InventoryWindow.h"

#include "base/Culture.h"
#include "client/managers/NotificationFlags.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/inventory/InventoryGeneralView.h"
#include "windows/economy/inventory/InventorySubsystemView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {
namespace {

bool IsResource(ItemType type) {
    // Research parts pass here, and the grid leaves them out.
    return type == ItemType::Crafting || type == ItemType::Currency || type == ItemType::Research;
}

bool IsEquipment(ItemType type) {
    return type == ItemType::Weapon || type == ItemType::Fitting;
}

bool IsCrate(ItemType type) {
    return type == ItemType::Crate;
}

// Subsystem here is an item type from the codex; the station's stored subsystems are a separate
// list with a tab of their own.
bool IsSpecial(ItemType type) {
    return type == ItemType::Rigging || type == ItemType::PowerCell || type == ItemType::FleetSlot ||
           type == ItemType::WarpKey || type == ItemType::Subsystem;
}

} // namespace

void InventoryWindow::ShowGeneral(std::function<bool(ItemType)> filter) {
    subsystemView->Object().SetActive(false);
    generalView->Object().SetActive(true);
    // The filter must be in place before the refresh reads it, and it stays there for the
    // refreshes that later station updates cause.
    generalView->Filter = std::move(filter);
    generalView->UpdateItemArea();
}

void InventoryWindow::Highlight(const Ref<UISubmenuButton>& button) {
    for (const Ref<UISubmenuButton>& tab :
         {resourcesButton, equipmentButton, cratesButton, specialButton, subsystemButton}) {
        // Compares references, so exactly the given tab is highlighted and the one before it is
        // released without having to be remembered.
        tab->SetHighlightOrEnabled(tab == button);
    }
}

void InventoryWindow::UpdateItemArea() {
    // The grids take their pitch from the scrolling area's width, so the area must be laid out
    // before they are filled.
    AlignContainer();
    cratesButton->SetPipCount(NotificationFlags::CrateCount());
    // Both views are refreshed, the hidden one too.
    generalView->UpdateItemArea();
    subsystemView->UpdateItemArea();
    // The grids have taken the window's width only now.
    AlignContainer();
}

void InventoryWindow::ResourcesButton_OnClick() {
    ShowTab(resourcesButton, IsResource);
}

void InventoryWindow::ViewEquipment() {
    ShowTab(equipmentButton, IsEquipment);
}

void InventoryWindow::ViewCrates() {
    ShowTab(cratesButton, IsCrate);
}

void InventoryWindow::ViewSpecial() {
    ShowTab(specialButton, IsSpecial);
}

// Does the work of ShowTab by hand, since this tab has no item filter and uses the other view.
void InventoryWindow::ViewSubsystems() {
    generalView->Object().SetActive(false);
    subsystemView->Object().SetActive(true);
    subsystemView->UpdateItemArea();
    // The refresh has changed the grid's height, so the area is laid out anew before it scrolls.
    AlignContainer();
    container->ScrollToPositionMulti(0, 0, false);
    Highlight(subsystemButton);
}

void InventoryWindow::CreditButton_OnClick() {
    GameWindowController::OpenPurchases();
}

void InventoryWindow::OreButton_OnClick(InputElement&, InputItem&) {
    GameWindowController::OpenItemInfo(ItemIds::Ore);
}

void InventoryWindow::PyriteButton_OnClick(InputElement&, InputItem&) {
    GameWindowController::OpenItemInfo(ItemIds::Pyrite);
}

void InventoryWindow::Helium3Button_OnClick(InputElement&, InputItem&) {
    GameWindowController::OpenItemInfo(ItemIds::Helium3);
}

void InventoryWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_Inventory}");
    WhileEnabled(resourcesButton->OnClick, &InventoryWindow::ResourcesButton_OnClick);
    WhileEnabled(equipmentButton->OnClick, &InventoryWindow::ViewEquipment);
    WhileEnabled(cratesButton->OnClick, &InventoryWindow::ViewCrates);
    WhileEnabled(specialButton->OnClick, &InventoryWindow::ViewSpecial);
    WhileEnabled(subsystemButton->OnClick, &InventoryWindow::ViewSubsystems);
    WhileEnabled(creditButton->OnClick, &InventoryWindow::CreditButton_OnClick);
    WhileEnabled(oreButton->Get<InputElement>()->OnClick, &InventoryWindow::OreButton_OnClick);
    WhileEnabled(pyriteButton->Get<InputElement>()->OnClick, &InventoryWindow::PyriteButton_OnClick);
    WhileEnabled(helium3Button->Get<InputElement>()->OnClick, &InventoryWindow::Helium3Button_OnClick);
    // Fills the header and the grids once, under whatever filter the view still has; the next call
    // then sets the resources filter, so each opening starts on that tab.
    OnStationUpdated();
    ResourcesButton_OnClick();
}

void InventoryWindow::OnStationUpdated() {
    // The header reads its amounts straight from the inventory, so they do not depend on the
    // chosen tab. Nothing here scrolls, so an update leaves the player's position alone.
    const Inventory& owned = station->inventory;
    oreButton->Set(owned.Get(ItemIds::Ore));
    pyriteButton->Set(owned.Get(ItemIds::Pyrite));
    helium3Button->Set(owned.Get(ItemIds::Helium3));
    chipsButton->Set(owned.Get(ItemIds::Chips));
    creditCountText->SetText(DisplayFormat("{0:N0}", owned.CountOf(ItemIds::Credits)));
    UpdateItemArea();
}

void InventoryWindow::ShowTab(const Ref<UISubmenuButton>& tab, std::function<bool(ItemType)> filter) {
    ShowGeneral(std::move(filter));
    Highlight(tab);
    // ShowGeneral has already filled the grid, but possibly before the area knew its size; this
    // second pass lays it out with the right width.
    UpdateItemArea();
    // Comes last, when the content has its final height.
    container->ScrollToPositionMulti(0, 0, false);
}

void InventoryWindow::AlignContainer() {
    // When the window has only just opened, the area does not know its own size yet, and the grids need it.
    BehaviourExtensions::ForceLayoutRebuild(container);
    container->UpdateAnchors();
}

} // namespace Windows::Items

Ref<Windows::Items::InventoryWindow> GameWindowController::OpenInventory() {
    // Returns the window, so a caller can go on to another tab, for example with ViewCrates.
    return LoadAndOpenWindow<Windows::Items::InventoryWindow>();
}

} // namespace Com::Brenmoor::Talvane
