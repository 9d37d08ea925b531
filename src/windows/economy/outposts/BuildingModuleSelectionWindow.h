#pragma once

#include "base/Shared.h"
#include "model/codex/ItemType.h"
#include "model/regions/RegionBuilding.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameEventWindow.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InventoryList;
class ItemDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One module that a slot can take, with what fitting it costs.
class ModuleSelectionItem : public Component {
public:
    Event<const Shared<ItemDefinition>&> OnClick;

    Ref<ItemDisplay> itemDisplay;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> durationText;
    Ref<GenericButton> installButton;
    Ref<InventoryList> costList;

    Shared<ItemDefinition> Module;

    void Set(const Shared<ItemDefinition>& module);

protected:
    void OnEnable() override;
};

/// The modules of one kind that a building can take; choosing one starts the project that fits it into the slot that
/// was tapped.
class BuildingModuleSelectionWindow : public GameEventWindow {
public:
    Ref<ModuleSelectionItem> rowTemplate;

    std::optional<RegionBuilding> Building;
    int Slot = 0;

    void Set(const RegionBuilding& building, ItemType type, int slot);
    const std::vector<Ref<ModuleSelectionItem>>& Rows() const { return rows.All(); }

protected:
    void OnCreate() override { rows = UITemplateList(rowTemplate); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Row_OnClick(const Shared<ItemDefinition>& module);

    UITemplateList<ModuleSelectionItem> rows;
};

} // namespace Com::Brenmoor::Talvane::Windows
