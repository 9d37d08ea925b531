/*
 * Turns what a project still needs into rows with an amount to enter, and the entries back into
 * one donation. Load builds the rows, Refresh bounds each by the need and by the station's stock
 * whenever the station or corporation changes, and Current gathers the result.
 */
#include "windows/economy/outposts/DonatePanelList.h"

#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/items/ItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {

void ResourceDonatePanel::Refresh() {
    if (!station || !corporation) {
        return;
    }
    itemDisplay->Set(CodexDefinition::GetItemDefinition(itemId));
    // With 50 needed and 20 in stock the field stops at 20.
    input->SetMax(std::min(maxRequired, station->inventory.CountOf(itemId)));
}

void ResourceDonatePanel::OnEnable() {
    GameEventBehaviour::OnEnable();
    Refresh();
}

void DonatePanelList::Load(const Inventory& required) {
    Clear(false);
    for (const auto& [itemId, amount] : required) {
        const Ref<ResourceDonatePanel> row = Create();
        row->itemId = itemId;
        row->maxRequired = amount;
        row->input->SetValue(0);
        // Refresh reads itemId and maxRequired, so both are set before it runs.
        row->Refresh();
        Add(row);
    }
    Align(true);
}

void DonatePanelList::ResetMax(const Inventory& required) {
    ForEach([&](ResourceDonatePanel& row) { row.input->SetMax(required.CountOf(row.itemId)); });
}

void DonatePanelList::ResetInputs() {
    ForEach([](ResourceDonatePanel& row) { row.input->SetValue(0); });
}

Inventory DonatePanelList::Current() const {
    Inventory donation;
    ForEach([&](const ResourceDonatePanel& row) {
        // Rows left at 0 add no entry, so an untouched list gives an empty inventory.
        if (const int amount = row.input->Value(); amount > 0) {
            donation.Inc(row.itemId, amount);
        }
    });
    return donation;
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
