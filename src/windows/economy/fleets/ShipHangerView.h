#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ShipIcon;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// One place of the hangar.
class ShipHangerItem : public Component {
public:
    /// The ship is empty for a place without one.
    Event<const Shared<Ship>&> OnClick;

    Ref<SceneObject> lockedContainer;
    Ref<SceneObject> shipContainer;
    Ref<SceneObject> emptyContainer;
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> hullLabel;
    Ref<BaseTextDisplay> strengthDisplay;
    Ref<ShipIcon> shipIcon;

    const Shared<Ship>& HeldShip() const { return ship; }
    void Set(Shared<Ship> value);
    void SetEmpty() { Show(nullptr, emptyContainer); }
    void SetLocked() { Show(nullptr, lockedContainer); }

protected:
    void OnEnable() override;

private:
    void Show(Shared<Ship> value, const Ref<SceneObject>& face);

    Shared<Ship> ship;
};

/// The ships that are in no fleet, strongest first.
class ShipHangerView : public GameEventBehaviour {
public:
    static constexpr int Columns = 5;

    Ref<ShipHangerItem> placeTemplate;
    Ref<BaseTextDisplay> countText;
    Ref<BaseTextDisplay> strengthText;

    const std::vector<Ref<ShipHangerItem>>& Places() const { return current; }
    /// As a tap on that place, if there is one.
    void Select(int index);

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    ShipHangerItem& PlaceAt(std::size_t index);

    std::vector<Ref<ShipHangerItem>> current;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
