#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/items/ItemDisplay.h"

namespace Com::Brenmoor::Talvane {

/// An item with a line of text about an amount of it: a cost, a reward or an entry of a stock. The text follows the
/// player's station.
class ListItemDisplay : public GameEventBehaviour {
public:
    enum class DisplayStyle : std::uint8_t { NameOnly, StationCost, Reward, Hidden, NameAmount };

    Ref<ItemDisplay> item;
    DisplayStyle displayType = DisplayStyle::NameOnly;

    const std::string& ItemId() const { return itemId; }
    int Amount() const { return amount; }

    void Set(std::string id, int count);

protected:
    /// False until the row has been set and the station has arrived.
    bool CanRefresh() const;
    int Owned() const;
    /// "owned/needed", in the colour that says whether it is enough.
    std::string CostText(int owned, std::string_view separator) const;

private:
    std::string itemId;
    int amount = 0;
};

/// A small icon, and the item's name and amount on one line.
class TinyItemDisplay : public ListItemDisplay {
public:
    Ref<BaseTextDisplay> label;

    void Refresh();
    /// Shows the cost against another stock than the station's.
    void SetCost(int owned);

protected:
    void OnStationUpdated() override { Refresh(); }
    void OnCorporationUpdate() override { Refresh(); }
};

/// A named tile over its amount.
class LargeItemDisplay : public ListItemDisplay {
public:
    Ref<BaseTextDisplay> labelText;

protected:
    void OnStationUpdated() override;

private:
    std::string AmountText() const;
};

// The same classes serve on a canvas.
using ListItemDisplayUI = ListItemDisplay;
using TinyItemDisplayUI = TinyItemDisplay;

} // namespace Com::Brenmoor::Talvane
