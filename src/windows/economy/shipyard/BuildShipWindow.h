#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/lists/TemplateList.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class Picture;
class ScrollingArea;
class ShipIcon;
struct ShipPurchaseDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

/// One hull that the station can buy, with what it needs, in green where the station has it and in red where not.
class BuildShipItem : public GameEventBehaviour {
public:
    Ref<Picture> typeIcon;
    Ref<ShipIcon> shipIcon;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> requirementText;
    Ref<GenericButton> buildButton;

    Event<const Shared<ShipPurchaseDefinition>&> OnClickBuild;

    const Shared<ShipPurchaseDefinition>& definition() const { return shown; }
    void Set(Shared<ShipPurchaseDefinition> value);

    /// The size at which a hull's picture is drawn, so that the families look alike in the list.
    static float ScaleIcon(std::string_view hullId);

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    Shared<ShipPurchaseDefinition> shown;
};

/// The rows of the hulls. A row passes its choice on to whoever listened to the list when it was added.
class BuildShipItemList : public TemplateList<BuildShipItem> {
public:
    Event<const Shared<ShipPurchaseDefinition>&> OnClickBuild;

protected:
    void OnItemAdded(BuildShipItem& item) override;
    void OnItemRemoved(BuildShipItem& item) override;

private:
    void Item_OnClickBuild(const Shared<ShipPurchaseDefinition>& definition) { OnClickBuild(definition); }
};

/// The hulls that can be bought for a fleet. It remembers how far it was scrolled; closing it goes back to the fleets.
class BuildShipWindow : public GameEventWindow {
public:
    Ref<BuildShipItemList> shipItemList;
    Ref<ScrollingArea> scrollingArea;

    int FleetId() const { return fleetId; }
    void SetFleetId(int value) { fleetId = value; }

    void Close() override;

    /// The hulls in the order of the list: by category, then those that need nothing, then by module level.
    static std::vector<Shared<ShipPurchaseDefinition>> ListedHulls();

    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { savedScrollY = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShipItemList_OnClickBuild(const Shared<ShipPurchaseDefinition>& definition);

    static inline float savedScrollY = 0;
    int fleetId = -1;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
