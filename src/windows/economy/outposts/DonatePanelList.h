#pragma once

#include "client/GameEventBehaviour.h"
#include "model/Inventory.h"
#include "ui/lists/TemplateList.h"

#include <string>

namespace Com::Brenmoor::Talvane {
class FormNumericInput;
class ItemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// One item that a project still needs, with a field for how much of it to give: never more than is needed, nor than
/// the station holds.
class ResourceDonatePanel : public GameEventBehaviour {
public:
    Ref<ItemDisplay> itemDisplay;
    Ref<FormNumericInput> input;

    std::string itemId;
    /// What the project still needs of the item.
    int maxRequired = 0;

    void Refresh();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }
    void OnCorporationUpdate() override { Refresh(); }
};

/// A row for each item that a project still needs, gathering the amounts entered into one donation.
class DonatePanelList : public TemplateList<ResourceDonatePanel> {
public:
    void Load(const Inventory& required);
    /// Bounds each row by what is required alone, and brings its amount within that.
    void ResetMax(const Inventory& required);
    void ResetInputs();
    /// The amounts above 0, by item.
    Inventory Current() const;
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
