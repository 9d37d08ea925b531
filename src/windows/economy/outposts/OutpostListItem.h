#pragma once

#include "client/GameEventBehaviour.h"
#include "model/regions/RegionBuilding.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
class ItemDisplay;
class Picture;
struct InputItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// The caption of a building: its kind, and its level as players count it, in the level colour.
std::string BuildingLabel(const RegionBuilding& building);

/// One slot for a building under an outpost. A tap opens the building, or offers what can be built in an empty slot.
class OutpostAuxListItem : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> nameText;
    Ref<Picture> icon;
    Ref<SceneObject> projectActiveContainer;
    Ref<InputElement> inputElement;

    std::optional<RegionBuilding> ParentBuilding;
    /// None for an empty slot.
    std::optional<RegionBuilding> Building;

    void Set(const RegionBuilding& parent, const RegionBuilding* building);
    void InputElement_OnClick(InputElement& element, InputItem& input);

protected:
    void OnEnable() override;
};

/// One outpost of the corporation on its Buildings page: what it is and where, the modules it carries, whether a
/// project works on it, and the buildings placed under it.
class OutpostListItem : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> regionText;
    Ref<Picture> icon;
    Ref<SceneObject> projectActiveContainer;
    std::vector<Ref<ItemDisplay>> equipmentIcons;
    std::vector<Ref<OutpostAuxListItem>> auxBuildings;
    Ref<InputElement> upgradeLevel;

    std::optional<RegionBuilding> building;
    std::vector<RegionBuilding> children;

    void Set(const RegionBuilding& outpost, std::vector<RegionBuilding> childBuildings);
    /// Fills `slots` equipment icons from `i` on, one for each open slot (empty where the record lists nothing for
    /// it, and entries beyond the slots left out), and leaves `i` after the last one filled.
    void SetIcons(int& i, const std::vector<std::string>& modules, int slots);
    void UpgradeLevel_OnClick(InputElement& element, InputItem& input);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
