#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
class ShipIcon;
class SubsystemDisplay;
class TextInputElement;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// What a ship is called where it has no name.
std::string ShownNameOf(const Ship& ship);

/// One ship with its figures and all that is fitted to it, and what can be done with it where it is.
class ShipInspectorPopup : public GameEventWindow {
public:
    Ref<BaseTextDisplay> healthText;
    Ref<BaseTextDisplay> shieldText;
    Ref<BaseTextDisplay> energyText;
    Ref<BaseTextDisplay> strengthText;
    Ref<BaseTextDisplay> descriptionLabel;
    Ref<BaseTextDisplay> positiveStats;
    Ref<BaseTextDisplay> negativeStats;

    Ref<ShipIcon> shipIcon;
    std::vector<Ref<ItemDisplay>> weaponIcons;
    std::vector<Ref<ItemDisplay>> fittingIcons;
    std::vector<Ref<ItemDisplay>> cellIcons;
    Ref<ItemDisplay> riggingIcon;
    Ref<SubsystemDisplay> subsystemIcon;
    Ref<SceneObject> cellContainer;
    Ref<SceneObject> riggingContainer;
    Ref<SceneObject> subsystemContainer;

    // One of these five is shown.
    Ref<SceneObject> shipInFleet;
    Ref<SceneObject> shipInHanger;
    Ref<SceneObject> shipDamaged;
    Ref<SceneObject> shipBusy;
    Ref<SceneObject> fighter;

    Ref<GenericButton> scrapButton;
    Ref<GenericButton> moveToFleetButton;
    Ref<GenericButton> moveToHangerButton;
    Ref<GenericButton> editButton;
    Ref<TextInputElement> nameInputText;
    Ref<SceneObject> nameContainer;

    const Shared<Ship>& ShownShip() const { return ship; }
    /// The ship is shared with the station, so renaming it here renames it there.
    void Set(Shared<Ship> value);
    /// Offers the fleets that can take the ship.
    void OnClickMoveToFleet();
    /// Opens the fitting screen on the ship.
    void OnClickEdit();

protected:
    void OnEnable() override;
    void SecondTick() override;

private:
    Ref<SceneObject> StateObject() const;
    void ShowFigures();
    void ShowEquipment();
    void Rename();
    void OnClickMoveToHanger();

    Shared<Ship> ship;
};

} // namespace Com::Brenmoor::Talvane::Windows
