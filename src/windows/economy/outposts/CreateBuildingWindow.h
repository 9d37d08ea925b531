#pragma once

#include "base/Shared.h"
#include "model/regions/RegionBuilding.h"
#include "net/messaging/RequestError.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameEventWindow.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InventoryList;
class Picture;
struct BuildingDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One kind of building that can stand under an outpost, with the price and time of its first level.
class CreateBuildingItem : public Component {
public:
    Event<const Shared<BuildingDefinition>&> OnClick;

    Ref<Picture> icon;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> durationText;
    Ref<GenericButton> createButton;
    Ref<InventoryList> costList;

    Shared<BuildingDefinition> Definition;

    void Set(const Shared<BuildingDefinition>& buildingDefinition);

protected:
    void OnEnable() override;
};

/// The buildings that can be put up under an outpost; choosing one starts the project that constructs it.
class CreateBuildingWindow : public GameEventWindow {
public:
    Ref<CreateBuildingItem> rowTemplate;

    std::optional<RegionBuilding> ParentBuilding;

    void Set(const RegionBuilding& parentBuilding);
    const std::vector<Ref<CreateBuildingItem>>& Rows() const { return rows.All(); }

protected:
    void OnCreate() override { rows = UITemplateList(rowTemplate); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Row_OnClick(const Shared<BuildingDefinition>& definition);
    void OnCreateResponse(const OptionalError& error);

    UITemplateList<CreateBuildingItem> rows;
};

} // namespace Com::Brenmoor::Talvane::Windows
