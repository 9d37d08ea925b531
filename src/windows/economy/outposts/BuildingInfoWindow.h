#pragma once

#include "model/codex/ItemType.h"
#include "model/regions/RegionBuilding.h"
#include "net/messaging/RequestError.h"
#include "ui/windows/GameEventWindow.h"

#include <optional>
#include <vector>

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InputElement;
class InventoryList;
class Picture;
struct InputItem;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One module slot of a building: its module, or empty, busy while a module is being fitted, or locked until a later
/// level.
class SlotDisplay : public Component {
public:
    Ref<Picture> icon;
    Ref<SceneObject> busy;
    Ref<SceneObject> locked;
    Ref<SceneObject> empty;
    Ref<InputElement> inputElement;

    /// Whether a tap may choose a module for it; a slot that holds one may take another.
    bool IsInteractive = false;

    void Set(const ItemDefinition* module, bool isBusy, bool isLocked);
};

/// A corporation's building in a region: its level and description, its slots, the price of the next level, whether a
/// project is under way, and for the corporation's owner a way to tear down a building under an outpost. It keeps the
/// record that it was opened with; corporation updates refresh only the project and the slots' states.
class BuildingInfoWindow : public GameEventWindow {
public:
    Ref<Picture> model;
    Ref<BaseTextDisplay> descriptionText;
    Ref<SceneObject> upgradeObject;
    Ref<SceneObject> busyObject;
    Ref<SceneObject> weaponGroup;
    Ref<SceneObject> fittingGroup;
    Ref<SceneObject> turretGroup;
    Ref<SceneObject> destroyObject;
    Ref<SceneObject> destroyConfirmation;
    std::vector<Ref<SlotDisplay>> weaponSlots;
    std::vector<Ref<SlotDisplay>> fittingSlots;
    std::vector<Ref<SlotDisplay>> turretSlots;
    Ref<GenericButton> upgradeButton;
    Ref<InventoryList> upgradeCost;
    Ref<BaseTextDisplay> upgradeDuration;
    Ref<InputElement> destroyButton;

    std::optional<RegionBuilding> Building;

    void Set(const RegionBuilding& building);
    /// Closes the window once the player has no corporation left.
    void Refresh();
    static void UpdateSlots(const std::vector<Ref<SlotDisplay>>& slots, const std::vector<std::string>& modules,
                            int max, int busy);

    /// Goes back to the corporation.
    void OnClickClose() override;

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override { Refresh(); }

private:
    void Slot_OnClick(InputElement& element, InputItem& input);
    void UpgradeButton_OnClick();
    void OnUpgradeResponse(const OptionalError& error);
    void DestroyButton_OnClick(InputElement& element, InputItem& input);
    void Destroy();
};

} // namespace Com::Brenmoor::Talvane::Windows
