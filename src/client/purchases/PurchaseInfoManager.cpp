/*
 * Loads the offers and the player's purchase history from the server and decides which offers can
 * be bought now. An offer counts only if the platform's store also knows its product, so the
 * answers combine both sources. Each usable reply asks the store for products it lacks, refreshes
 * the sale flags and raises OnReload. The end of a catalogue fetch triggers another load and
 * announcement.
 */
#include "client/purchases/PurchaseInfoManager.h"

#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/purchases/IAPManager.h"
#include "client/purchases/PurchaseStateManager.h"
#include "client/requests/AccountRequests.h"
#include "model/Clock.h"
#include "model/GlobalConsts.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Offer = PurchaseInfoManager::Offer;

constexpr TimeSpan ReloadInterval = TimeSpan::FromSeconds(5 * 60);
constexpr TimeSpan RetryInterval = TimeSpan::FromSeconds(10);

std::vector<Offer> allPurchaseItems;
OrderedMap<std::string, int> purchaseHistory;
// True from sending a request until its reply, so that no more than one is under way.
bool isLoading = false;
DateTime nextLoad;

// None both before the store exists and for a product it does not know; callers treat the two
// alike.
std::optional<IAPProductInfo> ProductOf(const PurchaseItemDefinition& offer) {
    const IStore* store = IAPManager::Get();
    return store != nullptr ? store->GetInfo(offer._id) : std::nullopt;
}

/// A limited sale that is sold out is not purchasable, so it needs no test of its own here.
std::vector<Offer> SaleItems() {
    std::vector<Offer> offers = PurchaseInfoManager::PurchasableItems();
    std::erase_if(offers, [](const Offer& offer) {
        const PurchaseItemDefinition::Type type = offer->SaleType();
        return type != PurchaseItemDefinition::Type::Sale && type != PurchaseItemDefinition::Type::SaleLimited;
    });
    return offers;
}

/// Replaces all three or, if the reply cannot be read, none.
void ReadOffers(const MessageDictionary& reply) {
    auto items = reply.Required<std::vector<Offer>>("items");
    auto history = reply.Item("purchases").ToIntDictionary();
    PurchaseInfoManager::promotionalItemId = reply.Optional<std::string>("promoId");
    allPurchaseItems = std::move(items);
    purchaseHistory = std::move(history);
}

void OnPurchasesLoaded(const PurchaseInfoRequest&, const MessageDictionary& reply, const OptionalError& error) {
    // Cleared before anything that may throw or return, since a flag left standing would block
    // every later Reload.
    isLoading = false;
    if (error) {
        allPurchaseItems.clear();
        purchaseHistory.Clear();
        PurchaseInfoManager::promotionalItemId.reset();
        // Brings the next attempt forward from the five minutes that Reload had set to ten
        // seconds. Until it succeeds there are no offers, so nothing can be purchased.
        nextLoad = DateTime::UtcNow() + RetryInterval;
    } else if (reply.ContainsKey("items") && reply.ContainsKey("purchases")) {
        ReadOffers(reply);
    } else {
        return;
    }
    // The offers must be in place by now: this step looks for those without a product, and both
    // flags are worked out from them. Listeners come last and find everything up to date.
    PurchaseInfoManager::ReloadMissingItemIds();
    NotificationFlags::SaleItemFlag.SetActive(PurchaseInfoManager::IsSaleActive());
    NotificationFlags::SalePromotionItemFlag.SetActive(PurchaseInfoManager::HasPromotionalItem());
    PurchaseInfoManager::OnReload();
}

} // namespace

void PurchaseInfoManager::OnEnable() {
    // Listeners redraw with the offers that are held, and again when the new ones arrive.
    const auto reloadAndAnnounce = [] {
        Reload();
        OnReload();
    };
    WhileEnabled(ClientManager::HandleLogin, reloadAndAnnounce);
    WhileEnabled(IAPManager::OnPurchaseInfoUpdate, reloadAndAnnounce);
    WhileEnabled(PurchaseStateManager::OnPuchaseRedeemed, reloadAndAnnounce);
}

void PurchaseInfoManager::OnUpdate() {
    if (ClientManager::IsConnectedAndLoggedIn() && DateTime::UtcNow() > nextLoad) {
        Reload();
    }
}

std::vector<Offer> PurchaseInfoManager::PurchasableItems() {
    // Filters a copy, so offers that are not ready now stay held and can qualify later, for
    // instance once their product arrives.
    std::vector<Offer> offers = allPurchaseItems;
    std::erase_if(offers, [](const Offer& offer) { return !IsPurchaseReady(*offer); });
    return offers;
}

bool PurchaseInfoManager::IsPurchaseReady(const PurchaseItemDefinition& offer) {
    const std::optional<IAPProductInfo> product = ProductOf(offer);
    // A maximum of 0 means no limit. With a maximum of 3, the offer is ready at 2 purchases and
    // gone at 3. An offer is still ready at the very moment it expires.
    return product && product->available && product->price > 0 && offer.expireAt >= Clock::UtcNow() &&
           (offer.max == 0 || PurchasedAmount(offer._id) < offer.max);
}

int PurchaseInfoManager::PurchasedAmount(const std::string& offerId) {
    const int* amount = purchaseHistory.Find(offerId);
    return amount != nullptr ? *amount : 0;
}

Offer PurchaseInfoManager::PromotionalItem() {
    const auto promoted = std::ranges::find_if(allPurchaseItems, [](const Offer& offer) {
        // With no promoted id the comparison is false for every offer, so the result is null.
        return offer->_id == promotionalItemId && IsPurchaseReady(*offer);
    });
    return promoted != allPurchaseItems.end() ? *promoted : nullptr;
}

bool PurchaseInfoManager::IsSaleActive() {
    return !SaleItems().empty();
}

DateTime PurchaseInfoManager::LastSaleEnds() {
    // Starting from the present means that without a sale the end is now, never a time in the
    // past.
    DateTime end = Clock::UtcNow();
    for (const Offer& offer : SaleItems()) {
        end = std::max(end, offer->expireAt);
    }
    return end;
}

bool PurchaseInfoManager::IsLoading() {
    return isLoading;
}

void PurchaseInfoManager::Reload() {
    const IStore* store = IAPManager::Get();
    if (store == nullptr || !store->CanMakePayments() || isLoading) {
        return;
    }
    // Both are set before sending, so that the reply handler has the last word on them.
    isLoading = true;
    nextLoad = DateTime::UtcNow() + ReloadInterval;
    ClientManager::Send(PurchaseInfoRequest{}, OnPurchasesLoaded);
}

void PurchaseInfoManager::ReloadMissingItemIds() {
    // The fixed ids are requested every time, along with the offers that have no product yet. If
    // there is no store, the list is dropped.
    IStore::ProductIds products = GlobalConsts::AllPurchaseIds();
    for (const Offer& offer : allPurchaseItems) {
        if (!ProductOf(*offer)) {
            products.push_back(offer->_id);
        }
    }
    if (IStore* store = IAPManager::Get()) {
        store->AddProducts(std::move(products));
    }
}

} // namespace Com::Brenmoor::Talvane
