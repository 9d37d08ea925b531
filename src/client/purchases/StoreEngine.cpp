/*
 * Connects the game's purchases to the platform's store. Create waits for the services and
 * InitStore starts the store, which answers through the listener methods; controller is set only
 * on success, and the other methods test it first or are reached only once it is set. Product
 * requests queue up in AddProducts and are fetched from OnUpdate, one batch at a time. A purchase
 * runs from PurchaseProduct to ProcessPurchase or OnPurchaseFailed, with the cart type and custom
 * id kept here in between, because the store does not hand them back.
 */
#include "client/purchases/StoreEngine.h"

#include "base/Format.h"
#include "base/Pattern.h"
#include "client/purchases/IAPManager.h"
#include "platform/services/VendorServices.h"
#include "runtime/ServicesHelper.h"
#include "runtime/StrippingLogger.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The shortest gap between two fetches, counted from the start of the earlier one.
constexpr TimeSpan FetchInterval = TimeSpan::FromSeconds(5);
// How long to wait after a fetch before asking again for products that are still missing.
constexpr TimeSpan RefetchInterval = TimeSpan::FromSeconds(120);

const StrippingLogger log = StrippingLogger::Create<StoreEngine>();

/// The store has taken the order, but no money yet.
bool IsPendingPurchase(const StoreProduct& product) {
    // The bracketed set also accepts backslashes, so JSON quoted inside other JSON is matched as
    // well. Both "purchaseState":4, and its escaped form are found, but 40 is not, since a space
    // or comma must follow the 4.
    static const Pattern pendingState(R"(purchaseState[\\": ]+4[ ,])");
    return product.paymentDeferred || (product.receipt && pendingState.IsFoundIn(*product.receipt));
}

// Keeps the order and skips duplicates, even those within the new list: adding b, c, c to a, b
// gives a, b, c.
void AddMissing(IStore::ProductIds& set, const IStore::ProductIds& products) {
    for (const std::string& id : products) {
        if (std::ranges::find(set, id) == set.end()) {
            set.push_back(id);
        }
    }
}

} // namespace

Ref<StoreEngine> StoreEngine::Create(ProductIds products) {
    log.InfoAlways("StoreEngine.. Create");
    StoreEngine& engine = SceneObject::Create("StoreEngine").Add<StoreEngine>();
    ServicesHelper::AwaitServicesInit(
        IfAlive(&engine, [&engine, products = std::move(products)] { engine.InitStore(products); }));
    return &engine;
}

void StoreEngine::InitStore(const ProductIds& products) {
    log.InfoAlways("AwaitServicesInit.. Init Store");
    try {
        // An exception is only logged. The controller then stays null, and PurchaseProduct answers
        // false.
        VendorServices::Current().store->Initialise(products, *this);
    } catch (const std::exception& error) {
        log.Error(error);
    }
}

void StoreEngine::OnInitialized() {
    controller = VendorServices::Current().store;
    log.InfoAlways(Format("OnInitialized: {0} products", ProductCount()));
    Tracking::TrackIAPInit("success");
}

void StoreEngine::OnInitializeFailed(const StoreFailure& failure) {
    const std::string reason = failure.message ? failure.reason + "|" + *failure.message : failure.reason;
    log.Warn("OnInitializeFailed: " + reason);
    Tracking::TrackIAPInit(reason);
}

// Empty both before the store has started and for a product it does not know.
// FetchAdditionalProducts relies on the second case to find what is still to be fetched.
std::optional<IAPProductInfo> StoreEngine::GetInfo(const std::string& productId) const {
    constexpr double MicrosPerUnit = 1e6;
    const std::optional<StoreProduct> product = controller ? controller->FindProduct(productId) : std::nullopt;
    if (!product) {
        return std::nullopt;
    }
    // The store counts in millionths of a currency unit, so 4990000 becomes 4.99.
    return IAPProductInfo{
        .productId = productId,
        .available = product->available,
        .priceString = product->priceText,
        .price = static_cast<double>(product->priceMicros) / MicrosPerUnit,
    };
}

// Only queues the batch, so it can be called before the store has started. Ids from earlier
// batches may recur in it; they are sorted out just before the fetch.
void StoreEngine::AddProducts(ProductIds products) {
    ProductIds& set = pendingLoad.emplace_back();
    AddMissing(set, products);
    AddMissing(allRequestedProducts, products);
    log.InfoAlways(Format("AddProducts: {0}", set.size()));
}

void StoreEngine::OnUpdate() {
    const TimeSpan sinceLastLoad = DateTime::UtcNow() - lastLoad;
    if (!controller || isLoading || sinceLastLoad < FetchInterval) {
        return;
    }
    if (!pendingLoad.empty()) {
        ProductIds products = std::move(pendingLoad.front());
        pendingLoad.pop_front();
        FetchAdditionalProducts(std::move(products));
    } else if (sinceLastLoad > RefetchInterval && RequiredProductCount() > ProductCount()) {
        // Reached when the queue is empty and, say, 10 products are known of 12 requested. The
        // whole list is queued again, and a later frame cuts it down to the missing ones.
        log.InfoAlways(
            Format("ReloadProducts RequiredProductCount:{0} ProductCount:{1}", RequiredProductCount(), ProductCount()));
        AddProducts(allRequestedProducts);
    }
}

void StoreEngine::FetchAdditionalProducts(ProductIds products) {
    log.InfoAlways(Format("FetchAdditionalProducts Requested:{0} ProductCount:{1}", products.size(), ProductCount()));
    std::erase_if(products, [this](const std::string& id) { return GetInfo(id).has_value(); });
    for (const std::string& id : products) {
        log.InfoAlways("FetchAdditionalProducts Required:" + id);
    }
    log.InfoAlways(Format("FetchAdditionalProducts Required:{0} ProductCount:{1}", products.size(), ProductCount()));
    // Nothing was asked of the store, so lastLoad stays as it was and the next batch need not wait
    // out the interval.
    if (products.empty()) {
        return;
    }
    // Set before the call: if the answer came back within FetchProducts, setting it afterwards
    // would undo the reset in OnFetchEnded and block all further fetches.
    isLoading = true;
    lastLoad = DateTime::UtcNow();
    controller->FetchProducts(
        products, IfAlive(this, [this](const std::optional<StoreFailure>& failure) { OnFetchEnded(failure); }));
}

void StoreEngine::OnFetchEnded(const std::optional<StoreFailure>& failure) {
    if (failure) {
        log.Warn(Format("OnFetchFailure ({0}, {1}) ProductCount:{2}", failure->reason, failure->message.value_or(""),
                        ProductCount()));
    } else {
        log.InfoAlways(Format("OnFetchSuccess ProductCount:{0}", ProductCount()));
    }
    // Cleared after a failure too, or OnUpdate would never fetch again.
    isLoading = false;
    IAPManager::PurchaseInfoUpdated();
}

bool StoreEngine::PurchaseProduct(const std::string& productId, const std::string& cart,
                                  const std::optional<std::string>& custom) {
    log.InfoAlways("Purchase: " + productId);
    if (!controller) {
        return false;
    }
    // These are set before the store gets the order, because its callbacks read them.
    isPendingPurchase = true;
    cartType = cart;
    customId = custom;
    controller->Purchase(productId);
    return true;
}

PurchaseHandling StoreEngine::ProcessPurchase(const StoreProduct& product) {
    log.Warn("ProcessPurchase: " + product.id);
    if (IsPendingPurchase(product)) {
        return PurchaseHandling::Pending;
    }
    // Complete lets the store close the transaction, so it is answered only if the receipt was
    // stored. Otherwise the transaction stays open.
    const bool isStored = StoreReceipt(product);
    isPendingPurchase = false;
    return isStored ? PurchaseHandling::Complete : PurchaseHandling::Pending;
}

void StoreEngine::OnDeferred(const StoreProduct& product) {
    log.Warn("OnDeferred: " + product.id);
    StoreReceipt(product);
}

bool StoreEngine::StoreReceipt(const StoreProduct& product) const {
    // The store can report a purchase when none was started in this run; it then has no cart type
    // and is filed as unknown.
    return IAPManager::PurchaseSuccess(product, cartType.value_or("unknown"), customId);
}

void StoreEngine::OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) {
    const std::string details = failure.message
                                    ? Format("{0},{1},{2}", product.storeSpecificId, failure.reason, *failure.message)
                                    : failure.reason;
    log.Warn(Format("OnPurchaseFailed: {0} {1}", product.id, details));
    // Forgotten here so that a later receipt is not filed under the cart of a failed purchase.
    cartType.reset();
    customId.reset();
    isPendingPurchase = false;
}

} // namespace Com::Brenmoor::Talvane
