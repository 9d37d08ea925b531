/*
 * Edits the market, stores and offers of a world in place, to put its shop in a chosen state; an
 * edit that looks its record up by id throws when there is none.
 */
#include "sandbox/world/ShopControl.h"

#include "base/Ranges.h"
#include "sandbox/world/World.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane::Sandbox::ShopControl {
namespace {

template <class Record>
Record& Named(std::vector<Record>& records, const std::string& id) {
    Record* record = FindBy(records, &Record::_id, id);
    if (record == nullptr) {
        throw std::out_of_range("The world has nothing called " + id);
    }
    return *record;
}

} // namespace

void FixMarket(World& world, int price, int taxRate, int orderSize) {
    world.market.taxRate = taxRate;
    world.market.orderSize = orderSize;
    for (MarketItemInfo& item : world.market.items) {
        // An empty history has no front to overwrite, so it gets its first entry here; later
        // entries of a longer one stay as they are.
        if (item.historicPrices.empty()) {
            item.historicPrices.push_back(price);
        }
        item.historicPrices.front() = price;
    }
}

void DisableBuying(World& world, const std::string& resourceId) {
    Named(world.market.items, resourceId).purchaseEnabled = false;
}

void Unlist(World& world, const std::string& resourceId) {
    // An unknown id removes nothing here, rather than throwing as `Named` does.
    std::erase_if(world.market.items, [&](const MarketItemInfo& item) { return item._id == resourceId; });
}

void CloseStore(World& world, const std::string& groupId) {
    StoreGroup& store = Named(world.stores, groupId);
    store.openTime = DateTime::UtcNow().AddDays(1);
    // Keeps the closing at least a day after the new opening: one due in three hours moves to two
    // days from now, one due in five days stays.
    store.closeTime = std::max(store.closeTime, store.openTime.AddDays(1));
}

void RunSale(World& world, const std::string& offerId, TimeSpan left) {
    Named(world.offers, offerId).expireAt = DateTime::UtcNow() + left;
}

} // namespace Com::Brenmoor::Talvane::Sandbox::ShopControl
