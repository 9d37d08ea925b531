/*
 * Fills the world's stores, market, paid offers and goal events with fixed demo content. Two entry
 * points write straight into the world, one for everything that is sold and one for the events,
 * and small builders shape the single entries. Times are set relative to the moment of the call,
 * where a negative argument to `HoursAgo` means a time to come. Only the market's price history is
 * random, and it draws on the world's own generator.
 */
#include "sandbox/world/DemoContent.h"

#include "base/Format.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// The id joins both item ids and the reward's amount, as in credits-ore-25000. The cost's amount
// is not part of it, so two trades that differ only in price would share an id.
StoreItem Trade(InventoryItem cost, InventoryItem reward) {
    return {Format("{0}-{1}-{2}", cost._id, reward._id, reward.amount), cost, reward};
}

// Only the xeno store sets opening hours: it opened 30 hours before the call and closes 90 hours
// after it, a window of 120 hours.
std::vector<StoreGroup> Stores() {
    return {
        {._id = "refinery",
         .categorys = {{"{T:StoreShelf_Resources}",
                        {Trade({"credits", 50}, {"ore", 25'000}), Trade({"credits", 180}, {"ore", 100'000}),
                         Trade({"credits", 60}, {"pyrite", 8000}), Trade({"credits", 80}, {"helium3", 3000})}},
                       {"{T:StoreShelf_Crates}",
                        {Trade({"credits", 40}, {"cresourcesu", 1}), Trade({"credits", 120}, {"cresourcese", 1})}}}},
        {._id = "blackmarket",
         .categorys = {{"{T:StoreShelf_Weapons}",
                        {Trade({"chips", 2400}, {"railgunm2r", 1}), Trade({"chips", 5200}, {"particlem2e", 1}),
                         Trade({"chips", 9800}, {"x10m1e", 1})}},
                       {"{T:StoreShelf_Boosts}",
                        {Trade({"chips", 600}, {"fsexpaddu", 1}), Trade({"chips", 900}, {"fsresaddr", 1}),
                         Trade({"credits", 150}, {"warpkeyr", 1})}}}},
        {._id = "shipyard",
         .categorys = {{"{T:StoreShelf_HullParts}",
                        {Trade({"credits", 40}, {"chullcorvette", 1}), Trade({"credits", 90}, {"chulldestroyer", 1}),
                         Trade({"credits", 200}, {"chullbattleship", 1}),
                         Trade({"credits", 450}, {"chulltitan", 1})}}}},
        {._id = "research",
         .categorys = {{"{T:StoreShelf_Research}",
                        {Trade({"credits", 60}, {"rcrate1s", 1}), Trade({"credits", 160}, {"rcrate2s", 1}),
                         Trade({"rcoup", 4}, {"rbattleships", 5}), Trade({"rcoup", 8}, {"rtitans", 5})}}}},
        {._id = "war",
         .categorys = {{"{T:StoreShelf_SpoilsOfWar}",
                        {Trade({"warcredit", 60}, {"uwce", 2}), Trade({"warcredit", 120}, {"utbomr", 1}),
                         Trade({"warcredit", 300}, {"subbe", 1})}}}},
        {._id = "corpstore",
         .categorys = {{"{T:StoreShelf_CorporationSupplies}",
                        {Trade({"loyalty", 500}, {"ctechr", 1}), Trade({"corpcredit", 200}, {"fscpuaddr", 1})}}}},
        {._id = "xeno",
         .openTime = HoursAgo(30),
         .closeTime = HoursAgo(-90),
         .categorys = {{"{T:StoreShelf_XenoTechnology}",
                        {Trade({"xenofrg", 80}, {"celdxx", 1}), Trade({"xenocry", 20}, {"rigbxx", 1}),
                         Trade({"xenocry", 30}, {"xenoraym1r", 1})}}}},
    };
}

// Each history is a random walk that begins at the listed price, so the first entry for ore is 42.
// The draws come from the caller's generator, one for each entry, so another length or another
// item shifts whatever is drawn from it later.
MarketInfo Market(Random& random) {
    constexpr int HistoryLength = 24;
    MarketInfo market{.taxRate = 10, .orderSize = 1000};
    for (auto [id, price] : {std::pair{"ore", 42}, {"pyrite", 115}, {"helium3", 260}}) {
        MarketItemInfo item{._id = id, .purchaseEnabled = true, .saleEnabled = true};
        while (item.historicPrices.size() < HistoryLength) {
            item.historicPrices.push_back(price);
            // A whole percentage of the current price, cut toward zero by the integer division. At
            // 42 a draw of 2 changes nothing (84 / 100 is 0), while -7 takes off 2 and leaves 40.
            // The step after the last entry is not recorded.
            price += price * random.Range(-7, 8) / 100;
        }
        market.items.push_back(std::move(item));
    }
    return market;
}

// The product name makes both the store id and the translation tag, so renaming one changes the
// two together. Expiry lies fifty years ahead, which keeps an offer open unless the caller sets a
// nearer time.
PurchaseItemDefinition Offer(const std::string& product, Inventory items) {
    return {._id = "com.brenmoor.talvane." + product,
            .name = "{T:Offer_" + product + "}",
            .expireAt = DateTime::UtcNow().AddYears(50),
            .inventory = std::move(items)};
}

// `startsInHours` counts forward from now, so a negative value gives an event already under way.
// With -26 it began 26 hours ago, ends in 46 hours and closes in 94; with 120 it begins in five
// days. The end and the close are both counted from the start, which leaves two days between them.
GoalEvent Event(const char* id, GoalEventParticipant participant, GoalEventType type, double startsInHours) {
    const DateTime start = HoursAgo(-startsInHours);
    return {
        ._id = id,
        .participant = participant,
        .type = type,
        .startAt = start,
        .endAt = start.AddDays(3),
        .closeAt = start.AddDays(5),
        .scoreRewards = {{500, {{"ceventrc", 1}}},
                         {2000, {{"ceventru", 2}, {"evntcredit", 20}}},
                         {5000, {{"ceventrr", 2}, {"evntcredit", 60}}},
                         {12'000, {{"ceventre", 3}, {"credits", 150}}}},
        // Ranks count from 0 on the wire: the first, the top ten and the top hundred.
        .rankRewards = {{0, {{"railgunm3l", 1}, {"credits", 500}}},
                        {9, {{"ctechl", 1}, {"credits", 200}}},
                        {99, {{"cteche", 1}}}},
    };
}

} // namespace

void AddShops(World& world) {
    world.stores = Stores();
    world.market = Market(world.random);
    world.offers = {
        Offer("tinycredits", {{"credits", 100}}),    Offer("smallcredits", {{"credits", 550}}),
        Offer("mediumcredits", {{"credits", 1200}}), Offer("largecredits", {{"credits", 2600}}),
        Offer("hugecredits", {{"credits", 7000}}),   Offer("massivecredits", {{"credits", 15'000}}),
    };

    // This refers to the element inside `world.offers`, so the lines below change the stored offer
    // itself. Add further offers after the last use of `pack`, as growing the list may move its
    // elements.
    PurchaseItemDefinition& pack =
        world.offers.emplace_back(Offer("shippack001", {{"credits", 1500}, {"ctechr", 3}, {"javm2e", 2}}));
    pack.category = PurchaseItemDefinition::Category::Unique;
    // Replaces the fifty years from `Offer` with 52 hours from now.
    pack.expireAt = HoursAgo(-52);
    pack.max = 1;
    pack.ships = {"avenger2"};
    pack.imagesAvailable = true;
    // Taken from the stored offer, so the promoted id matches an entry in the list.
    world.promotedOfferId = pack._id;
}

void AddEvents(World& world) {
    world.events = {
        Event("event1", GoalEventParticipant::Solo, GoalEventType::DestroyRedSun, -26),
        Event("event2", GoalEventParticipant::Corporation, GoalEventType::OreCollection, 120),
    };
}

} // namespace Com::Brenmoor::Talvane::Sandbox
