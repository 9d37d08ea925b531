#pragma once

#include "client/GameEventBehaviour.h"
#include "model/ships/Ship.h"
#include "net/messaging/RequestError.h"

#include <optional>

namespace Com::Brenmoor {
struct Sprite;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class InputItem;
class InventoryList;
class ItemDisplay;
class MixedInventoryList;
class Picture;
class ScrollingArea;
class SubsystemDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class ShipyardStatsArea;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

class HardpointDisplay;
class RiggingDisplay;
class ShipyardModelArea;

/// The fitting editor: the player drags the station's equipment onto the slots of a working copy of a ship, sees what
/// the refit costs, and sends it to be built. Nothing reaches the server before the build.
class ShipFittingBuildWindow : public GameEventBehaviour {
public:
    Ref<ShipyardModelArea> shipArea;
    std::vector<Ref<HardpointDisplay>> weaponHardpoints;
    std::vector<Ref<HardpointDisplay>> fittingHardpoints;
    Ref<RiggingDisplay> riggingDisplay;
    std::vector<Ref<RiggingDisplay>> cellDisplays;
    Ref<SubsystemDisplay> subsystemDisplay;
    Ref<SceneObject> subsystemHighlight;
    Ref<GenericButton> subsystemClearButton;

    Ref<ScrollingArea> scrollingInventoryArea;
    Ref<SceneObject> noItemsMessage;
    Ref<MixedInventoryList> inventoryList;
    /// The screen area of the menus, over which the dragged icon hides.
    Ref<SceneObject> menuArea;
    Ref<Picture> dragIcon;
    Ref<ShipyardStatsArea> statsArea;

    Ref<SceneObject> noCost;
    Ref<InventoryList> costList;
    Ref<BaseTextDisplay> costDuration;
    Ref<GenericButton> buildButton;
    Ref<GenericButton> upgradeButton;

    /// The item being dragged. The list's tiles are remade by every station update, so the drag holds the id and the
    /// picture, never the tile.
    std::optional<std::string> draggingItem;
    std::optional<Subsystem> draggingSubsystem;
    int fleet_id = -1;

    /// Set once the player has accepted that refitting destroys what comes off; it lasts until the program ends.
    static inline bool hasBeenWarnedAboutLosingEquipment = false;
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { hasBeenWarnedAboutLosingEquipment = false; }

    const Ship& WorkingShip() const { return ship; }
    /// Empty while nothing is dragged, or the codex lacks the item.
    Shared<ItemDefinition> draggingDefinition() const;
    /// The station's ship of the working ship's id, or a new ship of the first hull.
    Ship originalShip() const;
    bool IsOverCPU() const;

    void SetShip(int fleetId, const Ship& original);
    void ReassignItems();
    void Refresh();

    /// The copies of the item that the player has newly placed.
    int UseCount(const std::string& item_id) const;
    int GetRemaining(const std::string& item_id) const;

    /// The weapon slots, then the fitting slots.
    std::vector<Ref<HardpointDisplay>> AllHardpoints() const;
    /// The same, but only those that the hull has.
    std::vector<Ref<HardpointDisplay>> AllActiveDisplays() const;

    void InventoryList_OnItemInteraction(ItemDisplay& element, InputItem& input);
    void InventoryList_OnSubsystemInteraction(SubsystemDisplay& element, InputItem& input);
    void OnMainCameraInteraction(InputElement& element, InputItem& input);
    void ClearButton_OnClick(HardpointDisplay& display);
    void RiggingDisplayClear_OnClick(RiggingDisplay& display);
    void CellDisplayClear_OnClick(RiggingDisplay& display);
    void SubsystemClearButton_OnClick();

    void UpdateDragging(const InputItem& input);
    void EndDragging(bool wasUser);
    void ClearDragging();
    /// The slot under the dragged icon that takes the dragged item, if any.
    Ref<HardpointDisplay> Drag() const;
    bool DragRigging() const;
    Ref<RiggingDisplay> DragCell() const;
    bool DragSubsystem() const;

    void AddItemInventory();
    void AddSubsystemInventory();

    void BuildButton_OnClick();
    void BuildNow();
    void OnBuildRequest(const OptionalError& error);
    void UpgradeButton_OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void RebuildInventoryList();
    void StartDragging(std::shared_ptr<Sprite> icon);
    bool IsChanged() const;
    Cost RefitCost() const;
    Vector2 IconPosition() const;

    Ship ship;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
