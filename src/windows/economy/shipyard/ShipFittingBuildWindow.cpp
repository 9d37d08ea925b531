/*
 * Edits a working copy of a ship through its slot displays, each of which holds an old item, as
 * the ship came in, and a new one, as the player wants it. SetShip deals the ship's equipment out
 * to the slots, and drags and clear buttons then change only the new items. ReassignItems writes
 * the slots back into the working ship and repaints them, and Refresh rebuilds the inventory list,
 * the price and the buttons. After a slot changes, ReassignItems must run before Refresh. Station
 * updates call Refresh as well, so it has to cope with stock or a ship that has gone.
 */
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"

#include "client/ClientManager.h"
#include "client/requests/FleetRequests.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/codex/RiggingDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputCamera.h"
#include "ui/input/InputItem.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/ships/ShipyardStatsArea.h"
#include "windows/economy/shipyard/FittingSlots.h"
#include "windows/economy/shipyard/ShipyardModelArea.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

constexpr Color Lit{1, 1, 1, 1};
// Fully transparent, so a highlight vanishes without its object being switched off.
constexpr Color Unlit{0, 0, 0, 0};

/// Empty for an id that the codex does not hold.
Shared<ItemDefinition> ItemOf(const std::string& id) {
    const Shared<ItemDefinition>* item = CodexDefinition::instance->items.Find(id);
    return item ? *item : nullptr;
}

// Only the picture falls back to none for an id that the codex lacks; the slot itself keeps the
// id.
void ShowOrNone(ItemDisplay& display, const std::optional<std::string>& id) {
    if (id && ItemOf(*id)) {
        display.Set(*id);
    } else {
        display.SetNone();
    }
}

// Serves power cells as well as rigging, since both are looked up as rigging definitions. An id
// without one matches no category.
bool IsSameCategory(const std::string& riggingId, ShipCategory category) {
    const Shared<RiggingDefinition> rigging = CodexDefinition::GetRigging(riggingId);
    return rigging && rigging->category == category;
}

/// The camera hears of a release before the controls under the pointer do, so it cannot tell from the release itself
/// whether a button took it: it asks whether the nearest control that would is one.
bool IsTakenByAButton(InputItem& input) {
    for (const Ref<InputElement>& hit : input.inputCamera->CastInputs(input)) {
        // Controls that let input through, and the cameras themselves, are passed over. The first
        // one left decides, so a button lying behind another consuming control does not count.
        if (hit->ConsumeInput && !dynamic_cast<const InputCamera*>(&*hit)) {
            return static_cast<bool>(hit->GetInParents<GenericButton>());
        }
    }
    return false;
}

} // namespace

Shared<ItemDefinition> ShipFittingBuildWindow::draggingDefinition() const {
    return draggingItem ? ItemOf(*draggingItem) : nullptr;
}

Ship ShipFittingBuildWindow::originalShip() const {
    const Shared<Ship> held = station ? station->GetShip(ship._id) : nullptr;
    return held ? *held : Ship{._id = Ship::PreviewId, .hull = "corsair"};
}

bool ShipFittingBuildWindow::IsOverCPU() const {
    // Using exactly the maximum is allowed: 40 of 40 passes, 41 of 40 is over. A ship without a
    // hull is never over.
    return !ship.hull.empty() && ship.CurrentCpu() > ship.MaxCpu();
}

std::vector<Ref<HardpointDisplay>> ShipFittingBuildWindow::AllHardpoints() const {
    std::vector<Ref<HardpointDisplay>> all = weaponHardpoints;
    all.insert(all.end(), fittingHardpoints.begin(), fittingHardpoints.end());
    return all;
}

std::vector<Ref<HardpointDisplay>> ShipFittingBuildWindow::AllActiveDisplays() const {
    std::vector<Ref<HardpointDisplay>> active = AllHardpoints();
    // Reads the flag that SetShip sets from the hull's slot counts.
    std::erase_if(active, [](const Ref<HardpointDisplay>& slot) { return !slot->Object().IsActiveSelf(); });
    return active;
}

// The hull must be one that the codex knows, because its definition is read without a fallback.
// Slots are emptied and shown or hidden first, then filled, and Refresh comes last.
void ShipFittingBuildWindow::SetShip(int fleetId, const Ship& original) {
    fleet_id = fleetId;
    // Through the message form, as the station's own ships are read, so that nothing here is shared with them.
    ship = Ship::Read(original.ToMessage());
    for (std::size_t slot = 0; slot < weaponHardpoints.size(); ++slot) {
        // Old and new start out equal, so that an untouched slot counts as unchanged.
        weaponHardpoints[slot]->oldItem = weaponHardpoints[slot]->newItem = std::nullopt;
        // With five displays and a hull of three weapon slots, 0 to 2 are shown and 3 and 4
        // hidden. The comparison copes with mixed signs, so a negative count would hide them all.
        weaponHardpoints[slot]->Object().SetActive(std::cmp_less(slot, original.MaxWeaponHardpoints()));
    }
    for (std::size_t slot = 0; slot < fittingHardpoints.size(); ++slot) {
        fittingHardpoints[slot]->oldItem = fittingHardpoints[slot]->newItem = std::nullopt;
        fittingHardpoints[slot]->Object().SetActive(std::cmp_less(slot, original.MaxFittingHardpoints()));
    }
    const ShipDefinition& hull = *ship.Definition();
    riggingDisplay->lockedContainer->SetActive(!hull.hasRigging);
    for (std::size_t cell = 0; cell < cellDisplays.size(); ++cell) {
        // Cells are locked rather than hidden: a hull with two leaves 0 and 1 open and locks the
        // rest.
        cellDisplays[cell]->lockedContainer->SetActive(std::cmp_greater_equal(cell, hull.cellHardpoints));
    }

    // The ship keeps weapons and fittings in one list, so each kind has its own counter. Weapon A,
    // fitting F, weapon B puts A and B in weapon slots 0 and 1, and F in fitting slot 0.
    std::size_t weapon = 0;
    std::size_t fitting = 0;
    for (const std::string& id : ship.hardpoints) {
        const Shared<ItemDefinition> item = ItemOf(id);
        // More than the slots can hold, or of no kind a slot takes, is left where it is.
        if (!item) {
            continue;
        }
        if (item->type == ItemType::Fitting && fitting < fittingHardpoints.size()) {
            fittingHardpoints[fitting]->oldItem = fittingHardpoints[fitting]->newItem = id;
            ++fitting;
        } else if (item->type == ItemType::Weapon && weapon < weaponHardpoints.size()) {
            weaponHardpoints[weapon]->oldItem = weaponHardpoints[weapon]->newItem = id;
            ++weapon;
        }
    }
    riggingDisplay->oldItem = riggingDisplay->newItem = ship.rigging;
    for (std::size_t cell = 0; cell < cellDisplays.size(); ++cell) {
        // Displays beyond the ship's last cell are set to empty, which also removes what a
        // previous ship left in them.
        const std::optional<ShipRigging> fitted =
            cell < ship.cells.size() ? std::optional(ship.cells[cell]) : std::nullopt;
        cellDisplays[cell]->oldItem = cellDisplays[cell]->newItem = fitted;
    }
    subsystemDisplay->Set(ship.subsystem);
    shipArea->LoadShip(ship);
    // Refresh copies the slots back into the ship, so running it before they are filled would wipe
    // the ship's equipment.
    Refresh();
}

// Makes the working ship match the slots, then repaints pictures, highlights and clear buttons. It
// works out no price, so a change to a slot needs a Refresh afterwards. The start of a drag calls
// it just for the highlights.
void ShipFittingBuildWindow::ReassignItems() {
    // Rebuilt in display order, with gaps closed up: weapon slots A, empty, B and a fitting F give
    // A, B, F.
    ship.hardpoints.clear();
    for (const Ref<HardpointDisplay>& slot : AllActiveDisplays()) {
        if (slot->newItem && !slot->newItem->empty()) {
            ship.hardpoints.push_back(*slot->newItem);
        }
    }
    ship.rigging = riggingDisplay->newItem;
    ship.cells.clear();
    for (const Ref<RiggingDisplay>& cell : cellDisplays) {
        if (cell->newItem) {
            ship.cells.push_back(*cell->newItem);
        }
    }
    ship.subsystem = subsystemDisplay->subsystem;

    const Shared<ItemDefinition> dragged = draggingDefinition();
    // False for every type when no item is dragged, so the same pass that lights the matching
    // slots also darkens the others.
    const auto isDragged = [&](ItemType type) { return dragged && dragged->type == type; };
    // There is nothing to clear from an empty or a locked slot.
    for (const Ref<HardpointDisplay>& slot : weaponHardpoints) {
        ShowOrNone(*slot->item, slot->newItem);
        slot->highlight->SetColor(isDragged(ItemType::Weapon) ? Lit : Unlit);
        slot->clearButton->Object().SetActive(slot->newItem.has_value());
    }
    for (const Ref<HardpointDisplay>& slot : fittingHardpoints) {
        ShowOrNone(*slot->item, slot->newItem);
        slot->highlight->SetColor(isDragged(ItemType::Fitting) ? Lit : Unlit);
        slot->clearButton->Object().SetActive(slot->newItem.has_value());
    }
    subsystemClearButton->Object().SetActive(subsystemDisplay->subsystem.has_value());
    riggingDisplay->Refresh();
    riggingDisplay->highlight->SetColor(isDragged(ItemType::Rigging) ? Lit : Unlit);
    for (const Ref<RiggingDisplay>& cell : cellDisplays) {
        cell->Refresh();
        cell->highlight->SetColor(isDragged(ItemType::PowerCell) ? Lit : Unlit);
    }
}

int ShipFittingBuildWindow::UseCount(const std::string& item_id) const {
    int count = 0;
    for (const Ref<HardpointDisplay>& slot : AllActiveDisplays()) {
        // Each slot is compared with its own old item. Putting A back where A was counts nothing,
        // while swapping A and B between two slots counts one new A and one new B.
        count += slot->newItem != slot->oldItem && slot->newItem == item_id ? 1 : 0;
    }
    const ShipDefinition& hull = *ship.Definition();
    if (hull.hasRigging) {
        count += riggingDisplay->IsUsingAndNew(item_id) ? 1 : 0;
    }
    // Cells that the hull does not have are left out of the count.
    for (std::size_t cell = 0; cell < cellDisplays.size() && std::cmp_less(cell, hull.cellHardpoints); ++cell) {
        count += cellDisplays[cell]->IsUsingAndNew(item_id) ? 1 : 0;
    }
    return count;
}

int ShipFittingBuildWindow::GetRemaining(const std::string& item_id) const {
    // The station's stock does not change until a build, so placed copies are subtracted here: 3
    // in stock with 2 newly placed leaves 1. The result can fall below zero if an update lowers
    // the stock after items were placed, which is why callers test for a range and not for zero.
    return station->inventory.CountOf(item_id) - UseCount(item_id);
}

void ShipFittingBuildWindow::AddItemInventory() {
    const ShipDefinition& hull = *ship.Definition();
    struct Entry {
        std::string id;
        Shared<ItemDefinition> item;
    };
    std::vector<Entry> entries;
    for (const auto& [id, count] : station->inventory) {
        const Shared<ItemDefinition> item = ItemOf(id);
        if (count == 0 || !item) {
            continue;
        }
        // Weapons and fittings are listed for any hull. Rigging and power cells need a hull that
        // takes them and a matching category, and the drop code relies on this, as it does not
        // check the category again.
        const bool fits =
            item->type == ItemType::Weapon || item->type == ItemType::Fitting ||
            (item->type == ItemType::Rigging && hull.hasRigging && IsSameCategory(id, hull.category)) ||
            (item->type == ItemType::PowerCell && hull.cellHardpoints > 0 && IsSameCategory(id, hull.category));
        if (fits) {
            entries.push_back({id, item});
        }
    }
    // Highest quality first, then the higher item type. The stable sort keeps inventory order
    // between equals.
    std::ranges::stable_sort(entries, std::greater{},
                             [](const Entry& entry) { return std::pair(entry.item->quality, entry.item->type); });
    for (const Entry& entry : entries) {
        // An item whose copies are all placed is still passed on, with a count of 0.
        inventoryList->Add(entry.id, GetRemaining(entry.id));
    }
}

// Lists what storage would hold after the refit. With X and Y stored and Z fitted, choosing X
// lists Y and Z, and clearing the slot lists X, Y and Z.
void ShipFittingBuildWindow::AddSubsystemInventory() {
    const ShipCategory category = ship.Definition()->category;
    const std::optional<Subsystem> fitted = originalShip().subsystem;
    const bool isSwapped = ship.subsystem != fitted;
    std::vector<Subsystem> stored;
    bool isSlotted = false;
    for (const Subsystem& subsystem : station->subsystems) {
        if (subsystem.Category() != category) {
            continue;
        }
        // The one now in the slot is no longer in storage.
        if (isSwapped && !isSlotted && subsystem == ship.subsystem) {
            // Only the first match is left out, so a second identical subsystem stays in the list.
            isSlotted = true;
            continue;
        }
        stored.push_back(subsystem);
    }
    // And the one that the slot held would go back there.
    if (isSwapped && fitted) {
        stored.push_back(*fitted);
    }
    std::ranges::stable_sort(stored, std::greater{}, [](const Subsystem& subsystem) {
        return std::pair(subsystem.Category(), subsystem.Quality());
    });
    for (const Subsystem& subsystem : stored) {
        inventoryList->Add(subsystem);
    }
}

void ShipFittingBuildWindow::RebuildInventoryList() {
    // A list that had nothing to scroll starts again from the top, wherever its fraction stood.
    const ScrollingArea& area = *scrollingInventoryArea;
    // Read before the list is cleared, because the fraction belongs to the old content.
    const Vector2 scrolled = area.ContentHeight() > area.BoundsHeight() ? area.ScrollPositionMulti() : Vector2(0);
    inventoryList->Clear();
    AddItemInventory();
    AddSubsystemInventory();
    noItemsMessage->SetActive(inventoryList->TotalCount() == 0);
    scrollingInventoryArea->AlignContent();
    // Restored only once the new tiles are in and aligned, since the fraction is measured against
    // the content.
    scrollingInventoryArea->ScrollToPositionMulti(scrolled.x, scrolled.y, false);
}

void ShipFittingBuildWindow::InventoryList_OnItemInteraction(ItemDisplay& element, InputItem& input) {
    const std::optional<std::string> id = element.Id();
    // Only a fresh press that nothing else has used starts a drag, and only while a copy is left
    // to place.
    if (!input.IsDownAndNotConsumed() || !id || GetRemaining(*id) <= 0) {
        return;
    }
    // Has to come before the new id is set, as it resets both kinds of drag. That also keeps an
    // item and a subsystem from being dragged together.
    ClearDragging();
    draggingItem = id;
    StartDragging(element.icon->Sprite());
    UpdateDragging(input);
    ReassignItems();
}

void ShipFittingBuildWindow::InventoryList_OnSubsystemInteraction(SubsystemDisplay& element, InputItem& input) {
    if (!input.IsDownAndNotConsumed() || !element.subsystem) {
        return;
    }
    ClearDragging();
    draggingSubsystem = element.subsystem;
    StartDragging(element.icon->Sprite());
    // Lit here because ReassignItems handles only the item highlights.
    subsystemHighlight->SetActive(true);
    UpdateDragging(input);
    ReassignItems();
}

void ShipFittingBuildWindow::StartDragging(std::shared_ptr<Sprite> icon) {
    dragIcon->SetSprite(std::move(icon));
    dragIcon->Object().SetActive(true);
}

// Follows the drag through the camera, not the tile it began on, so it carries on when the list is
// rebuilt. Without a drag it does nothing.
void ShipFittingBuildWindow::OnMainCameraInteraction(InputElement&, InputItem& input) {
    if (!draggingItem && !draggingSubsystem) {
        return;
    }
    if (input.IsUpOrCancelled()) {
        // The release counts as a drop only if nothing consumed it and no button lies under it;
        // otherwise the drag is cancelled.
        EndDragging(input.IsUpAndNotConsumed() && !IsTakenByAButton(input));
        return;
    }
    // The list would scroll under the finger instead.
    scrollingInventoryArea->StopInteraction();
    UpdateDragging(input);
}

void ShipFittingBuildWindow::UpdateDragging(const InputItem& input) {
    const Vector3 point = input.inputCamera->Parent().ViewportToWorld(input.CurrentPosition());
    SceneObject& icon = dragIcon->Object();
    // The icon keeps its own depth and moves even while hidden, because the drop tests read its
    // position and not the pointer's.
    icon.SetPosition({point.x, point.y, icon.Position().z});
    const Ref<UiRect> menus = menuArea->Get<UiRect>();
    icon.SetActive(!menus || !menus->ContainsWorldPoint(point));
}

Vector2 ShipFittingBuildWindow::IconPosition() const {
    return Vector2(dragIcon->Object().Position());
}

// Cancels the drag when the argument is false, leaving the slots as they were. Otherwise it tries
// each kind of slot under the icon, and a miss also just ends the drag.
void ShipFittingBuildWindow::EndDragging(bool wasUser) {
    if (!wasUser) {
        ClearDragging();
        ReassignItems();
        return;
    }
    bool dropped = false;
    if (draggingSubsystem && DragSubsystem()) {
        subsystemDisplay->Set(draggingSubsystem);
        dropped = true;
    }
    const Shared<ItemDefinition> dragged = draggingDefinition();
    // Checked again at the drop, because a station update during the drag may have taken the last
    // copy.
    if (dragged && GetRemaining(dragged->_id) >= 1) {
        if (const Ref<HardpointDisplay> slot = Drag()) {
            // Replaces whatever was placed there before. The old item stays, so the slot still
            // shows up as changed.
            slot->newItem = dragged->_id;
            dropped = true;
        }
        if (dragged->type == ItemType::Rigging && DragRigging()) {
            const Shared<RiggingDefinition> rigging = CodexDefinition::GetRigging(dragged->_id);
            // A newly placed part starts with the full durability of its definition, or 0 if there
            // is none.
            riggingDisplay->newItem = ShipRigging{dragged->_id, rigging ? rigging->durability : 0};
            dropped = true;
        }
        if (dragged->type == ItemType::PowerCell) {
            if (const Ref<RiggingDisplay> cell = DragCell()) {
                const Shared<RiggingDefinition> definition = CodexDefinition::GetRigging(dragged->_id);
                cell->newItem = ShipRigging{dragged->_id, definition ? definition->durability : 0};
                ClearDragging();
                ReassignItems();
                Refresh();
                return;
            }
        }
    }
    // Comes after the drop tests, which read the drag state that this clears.
    ClearDragging();
    ReassignItems();
    // A miss changes no slot, so there is nothing to price again.
    if (dropped) {
        Refresh();
    }
}

// Resets the drag state, the icon and the highlights, and leaves the slots' contents alone.
void ShipFittingBuildWindow::ClearDragging() {
    dragIcon->Object().SetActive(false);
    draggingItem.reset();
    riggingDisplay->highlight->SetColor(Unlit);
    for (const Ref<HardpointDisplay>& slot : AllHardpoints()) {
        slot->highlight->SetColor(Unlit);
    }
    for (const Ref<RiggingDisplay>& cell : cellDisplays) {
        cell->highlight->SetColor(Unlit);
    }
    draggingSubsystem.reset();
    subsystemHighlight->SetActive(false);
}

Ref<HardpointDisplay> ShipFittingBuildWindow::Drag() const {
    const Shared<ItemDefinition> dragged = draggingDefinition();
    if (!dragged || (dragged->type != ItemType::Weapon && dragged->type != ItemType::Fitting)) {
        return nullptr;
    }
    const auto& slots = dragged->type == ItemType::Weapon ? weaponHardpoints : fittingHardpoints;
    const Vector2 point = IconPosition();
    for (const Ref<HardpointDisplay>& slot : slots) {
        // Hidden slots are passed over, so a hull cannot be given more items than it has slots.
        if (slot->Object().IsActiveSelf() && slot->Covers(point)) {
            return slot;
        }
    }
    return nullptr;
}

bool ShipFittingBuildWindow::DragRigging() const {
    return !riggingDisplay->IsLocked() && riggingDisplay->Covers(IconPosition());
}

// Tests only position and lock; EndDragging has already checked that the item is a power cell.
Ref<RiggingDisplay> ShipFittingBuildWindow::DragCell() const {
    const Vector2 point = IconPosition();
    for (const Ref<RiggingDisplay>& cell : cellDisplays) {
        if (cell->Object().IsActiveSelf() && !cell->IsLocked() && cell->Covers(point)) {
            return cell;
        }
    }
    return nullptr;
}

bool ShipFittingBuildWindow::DragSubsystem() const {
    const Ref<UiRect> area = subsystemDisplay->Get<UiRect>();
    // Uses the display's own depth, so the icon's depth plays no part in the test.
    return area && area->ContainsWorldPoint({IconPosition(), subsystemDisplay->Object().Position().z});
}

void ShipFittingBuildWindow::ClearButton_OnClick(HardpointDisplay& display) {
    // Empties the slot instead of restoring the old item: old A with new B becomes empty, not A.
    display.newItem.reset();
    ReassignItems();
    Refresh();
}

void ShipFittingBuildWindow::RiggingDisplayClear_OnClick(RiggingDisplay& display) {
    display.newItem.reset();
    ReassignItems();
    Refresh();
}

void ShipFittingBuildWindow::CellDisplayClear_OnClick(RiggingDisplay& display) {
    display.newItem.reset();
    ReassignItems();
    Refresh();
}

void ShipFittingBuildWindow::SubsystemClearButton_OnClick() {
    subsystemDisplay->Set(std::nullopt);
    // Refresh fills the list before it reads the slots back, and the list compares the ship's
    // subsystem with the fitted one. Without this call it would still see the subsystem just
    // cleared.
    ReassignItems();
    Refresh();
}

// Prices the working ship against the original, so the slots must have been written back first. A
// new ship also pays for its hull, while an existing one pays only for the refit.
Cost ShipFittingBuildWindow::RefitCost() const {
    const Ship original = originalShip();
    Cost cost;
    if (ship._id == Ship::PreviewId) {
        if (const Shared<ShipPurchaseDefinition> purchase = CodexDefinition::GetShipPurchaseDefinition(ship.hull)) {
            cost += purchase->cost;
        }
    }
    cost += original.GetChangeCost(ship.subsystem);
    // Every placed item was there when it was dropped, so what the refit takes is not priced again.
    Inventory taken;
    cost += original.GetCost(ship.hardpoints, ship.rigging, ship.cells, taken);
    return cost;
}

bool ShipFittingBuildWindow::IsChanged() const {
    if (ship._id == Ship::PreviewId) {
        return true;
    }
    const CodexDefinition& codex = *CodexDefinition::instance;
    for (const auto& [id, hardpoint] : codex.hardpointDefinitions) {
        if (UseCount(id) != 0) {
            return true;
        }
    }
    for (const Shared<RiggingDefinition>& rigging : codex.riggingDefinitions) {
        if (UseCount(rigging->_id) != 0) {
            return true;
        }
    }
    const std::vector<Ref<HardpointDisplay>> slots = AllActiveDisplays();
    // Catches removals, which the counts above miss: old A with an empty new item adds no copy of
    // anything, yet still changes the ship.
    if (std::ranges::any_of(slots, [](const Ref<HardpointDisplay>& slot) { return slot->newItem != slot->oldItem; }) ||
        riggingDisplay->IsChanged() ||
        std::ranges::any_of(cellDisplays, [](const Ref<RiggingDisplay>& cell) { return cell->IsChanged(); })) {
        return true;
    }
    return ship.subsystem != originalShip().subsystem;
}

void ShipFittingBuildWindow::Refresh() {
    if (!station || ship.hull.empty()) {
        return;
    }
    // The ship being edited may have left the station since the last update; the editor then gives
    // way to the fleet window.
    if (ship._id != Ship::PreviewId && !station->GetShip(ship._id)) {
        GameWindowController::OpenFleet(-1);
        return;
    }
    RebuildInventoryList();
    // Brings the working ship level with the slots before the price, the CPU check and the stats
    // read it.
    ReassignItems();

    const Cost cost = RefitCost();
    // Entries with a count of zero are ignored, and a cost without items also counts as free.
    noCost->SetActive(std::ranges::none_of(cost.items, [](const auto& entry) { return entry.second > 0; }));
    costList->Load(cost.items);
    const float seconds = station->GetShipBuildSpeed(static_cast<float>(cost.time));
    costDuration->SetText(DateTimeExtensions::NiceCountdown(TimeSpan::FromSeconds(seconds), true, false));
    buildButton->SetSpends(cost.items);
    // Needs a real change, the items in stock and a CPU load within the limit.
    buildButton->SetEnabled(IsChanged() && station->inventory.Contains(cost.items) && !IsOverCPU());
    // A new ship has nothing to upgrade yet, and the hull must have an upgrade defined.
    upgradeButton->SetEnabled(ship._id != Ship::PreviewId &&
                              CodexDefinition::GetShipUpgradeDefintionFromHull(ship.hull));
    statsArea->Set(ship);
}

void ShipFittingBuildWindow::BuildButton_OnClick() {
    if (!hasBeenWarnedAboutLosingEquipment) {
        for (const Ref<HardpointDisplay>& slot : AllHardpoints()) {
            // A slot that was empty loses nothing, so old none with new A does not ask, while old
            // A with new B or none does.
            if (slot->oldItem && slot->oldItem != slot->newItem) {
                GenericPopup::OpenGenericConfirm("{T:Fitting_ReplaceWarning}",
                                                 // The editor may have closed while the question was open.
                                                 IfEnabled(this, [this] {
                                                     // Set only in this callback, so the question comes
                                                     // up again on later builds until it has been
                                                     // accepted.
                                                     hasBeenWarnedAboutLosingEquipment = true;
                                                     BuildNow();
                                                 }));
                return;
            }
        }
    }
    BuildNow();
}

void ShipFittingBuildWindow::BuildNow() {
    buildButton->SetDisabled();
    // Sends the whole wanted fitting and not a list of changes; a cleared slot shows only by its
    // item being absent.
    ClientManager::Send(BuildShipRequest{.fleet_id = fleet_id,
                                         .ship_id = ship._id,
                                         .hull = ship.hull,
                                         .equipment = ship.hardpoints,
                                         .rigging = ship.rigging,
                                         .cells = ship.cells,
                                         .subsystem = ship.subsystem},
                        IfEnabled(this, [this](const auto&, const MessageDictionary&, const OptionalError& error) {
                            OnBuildRequest(error);
                        }));
}

void ShipFittingBuildWindow::OnBuildRequest(const OptionalError& error) {
    // Enabled again on success and on failure alike; the next Refresh works the state out afresh.
    // After an error the working ship is untouched, so the player can try again.
    buildButton->SetEnabled();
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
        return;
    }
    SoundManager::PlayVoice_StartingShipConstruction();
}

void ShipFittingBuildWindow::UpgradeButton_OnClick() {
    GameWindowController::OpenShipUpgrade(fleet_id, ship._id);
}

void ShipFittingBuildWindow::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(Camera::Main()->Get<InputCamera>()->OnInteraction, &ShipFittingBuildWindow::OnMainCameraInteraction);
    WhileEnabled(inventoryList->OnItemInteraction, &ShipFittingBuildWindow::InventoryList_OnItemInteraction);
    WhileEnabled(inventoryList->OnSubsystemInteraction, &ShipFittingBuildWindow::InventoryList_OnSubsystemInteraction);
    WhileEnabled(buildButton->OnClick, &ShipFittingBuildWindow::BuildButton_OnClick);
    WhileEnabled(upgradeButton->OnClick, &ShipFittingBuildWindow::UpgradeButton_OnClick);
    // Includes the hidden slots, because a later SetShip may show them while the editor stays
    // enabled.
    for (const Ref<HardpointDisplay>& slot : AllHardpoints()) {
        WhileEnabled(slot->OnClickClear, &ShipFittingBuildWindow::ClearButton_OnClick);
    }
    WhileEnabled(riggingDisplay->OnClickClear, &ShipFittingBuildWindow::RiggingDisplayClear_OnClick);
    for (const Ref<RiggingDisplay>& cell : cellDisplays) {
        WhileEnabled(cell->OnClickClear, &ShipFittingBuildWindow::CellDisplayClear_OnClick);
    }
    WhileEnabled(subsystemClearButton->OnClick, &ShipFittingBuildWindow::SubsystemClearButton_OnClick);
    // Brings the list and price into line with the station as it is now, and returns at once if
    // there is no station or hull yet.
    Refresh();
}

void ShipFittingBuildWindow::OnDisable() {
    // Drops an unfinished drag, so that no icon or highlight is left when the editor opens again.
    EndDragging(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
