/*
 * Writes the text beside an item and renews it with the station. `Set` stores the values and then
 * calls the same hook as a station update, so each subclass has one path for both. Until station
 * and item are both there, that path leaves the text alone.
 */
#include "ui/items/ListItemDisplay.h"

#include "base/Culture.h"
#include "model/ColorPallet.h"
#include "model/codex/ItemDefinition.h"
#include "model/station/Station.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

void ListItemDisplay::Set(std::string id, int count) {
    // Must come first: it throws for an unknown id, leaving `itemId` and `amount` unchanged, and
    // the next line moves `id` away.
    item->Set(id);
    itemId = std::move(id);
    amount = count;
    OnStationUpdated();
}

bool ListItemDisplay::CanRefresh() const {
    return station && item->Item();
}

int ListItemDisplay::Owned() const {
    return station->inventory.CountOf(itemId);
}

// Owning exactly the amount is enough: 5 of 5 is accepted, 4 of 5 is an error.
std::string ListItemDisplay::CostText(int owned, std::string_view separator) const {
    return ColorPallet::SetColorTag(DisplayFormat("{0:N0}{1}{2:N0}", owned, separator, amount),
                                    owned < amount ? ColorPallet::FormError : ColorPallet::FormAccepted);
}

void TinyItemDisplay::Refresh() {
    if (!CanRefresh()) {
        return;
    }
    switch (displayType) {
    case DisplayStyle::NameAmount:
        label->SetText(DisplayFormat("{0} {1:N0}", item->Item()->name, Amount()));
        break;
    case DisplayStyle::StationCost:
        SetCost(Owned());
        break;
    case DisplayStyle::Hidden:
        label->SetText(ColorPallet::SetColorTag("?????", ColorPallet::Muted));
        item->SetIconColor(Color::Black());
        break;
    default:
        label->SetText(item->Item()->name);
    }
}

// Needs no station, only an item. The next `Refresh()` with a station writes the text for
// `displayType` over it.
void TinyItemDisplay::SetCost(int owned) {
    if (item->Item()) {
        label->SetText(item->Item()->name + " " + CostText(owned, "<b>/</b>"));
    }
}

void LargeItemDisplay::OnStationUpdated() {
    if (CanRefresh()) {
        labelText->SetText(AmountText());
    }
}

std::string LargeItemDisplay::AmountText() const {
    switch (displayType) {
    case DisplayStyle::StationCost:
        return CostText(Owned(), "/");
    case DisplayStyle::Reward:
        // An amount of 0 or less is shown as unknown.
        return Amount() > 0 ? DisplayFormat(" x{0:N0}", Amount()) : " x??";
    default:
        return {};
    }
}

} // namespace Com::Brenmoor::Talvane
