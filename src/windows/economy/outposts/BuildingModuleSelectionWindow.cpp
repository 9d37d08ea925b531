/*
 * Lists the modules of one type that a building's definition allows, and requests the fitting of
 * the one chosen. Set keeps the building and slot number and adds a row for each match; a row's
 * button raises the row's event with its module, and the window joins that with what it kept. Rows
 * are dropped on disabling.
 */
#include "windows/economy/outposts/BuildingModuleSelectionWindow.h"

#include "client/ClientManager.h"
#include "model/codex/BuildingDefinition.h"
#include "model/codex/BuildingModuleDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane::Windows {

void ModuleSelectionItem::Set(const Shared<ItemDefinition>& module) {
    Module = module;
    itemDisplay->Set(module);
    nameText->SetText(module->Name());
    descriptionText->SetText(module->Description());
    const Shared<BuildingModuleDefinition> fitting = module->BuildingModule();
    // Without fitting data an empty cost is used, so the duration and cost list are still
    // rewritten.
    const Cost cost = fitting ? fitting->cost : Cost();
    durationText->SetText(DateTimeExtensions::NiceCountdown(cost.Duration()));
    costList->Load(cost.items);
}

void ModuleSelectionItem::OnEnable() {
    Component::OnEnable();
    // Module is read at the press, so the event carries whatever Set stored last.
    WhileEnabled(installButton->OnClick, [this] { OnClick(Module); });
}

void BuildingModuleSelectionWindow::Set(const RegionBuilding& building, ItemType type, int slot) {
    Building = building;
    Slot = slot;
    // Cleared before the definition is checked, so an unknown building leaves an empty list and
    // not the previous one's rows.
    rows.Clear();
    const Shared<BuildingDefinition> definition = building.Definition();
    if (!definition) {
        return;
    }
    for (const std::string& id : definition->modules) {
        const Shared<ItemDefinition> module = RegionBuilding::FindModuleDefinition(id);
        if (module && module->type == type) {
            const Ref<ModuleSelectionItem> row = rows.Add();
            row->Set(module);
            row->Object().SetActive(true);
            row->OnClick.Add(this, &BuildingModuleSelectionWindow::Row_OnClick);
        }
    }
}

void BuildingModuleSelectionWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_InstallModule}");
}

void BuildingModuleSelectionWindow::OnDisable() {
    rows.Clear();
    GameEventWindow::OnDisable();
}

void BuildingModuleSelectionWindow::Row_OnClick(const Shared<ItemDefinition>& module) {
    if (!Building) {
        return;
    }
    // A refusal is not reported: the building window shows the project once it has begun.
    ClientManager::InstallBuildingModule(Building->_id, module->_id, Slot, [](const OptionalError&) {});
    // Returns without waiting for the reply, with the record that this window was given.
    GameWindowController::OpenBuildingInfoWidow(*Building);
}

} // namespace Com::Brenmoor::Talvane::Windows
