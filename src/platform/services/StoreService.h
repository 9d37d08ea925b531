#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// A consumable product as the store lists it, or as it reports one bought.
struct StoreProduct {
    std::string id;
    /// The store's own name for the product.
    std::string storeSpecificId;
    bool available = false;
    /// As the store shows it to this user, with the currency sign.
    std::string priceText;
    /// In millionths of the currency, so that it is exact.
    std::int64_t priceMicros = 0;
    std::string isoCurrencyCode;
    /// Of a bought product: a JSON object with the texts "Store" and "Payload".
    std::optional<std::string> receipt;
    /// The store holds the payment back for now.
    bool paymentDeferred = false;
};

struct StoreFailure {
    std::string reason;
    std::optional<std::string> message;
};

/// Whether the store may close a transaction, or has to report it again later.
enum class PurchaseHandling { Complete, Pending };

/// Hears from the store, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const StoreFailure& failure) = 0;
    /// Also called for a purchase that an earlier run left open.
    virtual PurchaseHandling ProcessPurchase(const StoreProduct& product) = 0;
    /// The purchase waits for somebody else's approval.
    virtual void OnDeferred(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) = 0;
};

/// The app store's in-app purchases. Only Initialise may be called before the listener has heard OnInitialized.
class StoreService {
public:
    using FetchCompletion = std::function<void(std::optional<StoreFailure> failure)>;

    virtual ~StoreService() = default;

    /// The listener must last as long as the store can report to it.
    virtual void Initialise(const std::vector<std::string>& productIds, StoreListener& listener) = 0;

    /// Adds products to the catalogue; completes on the main thread.
    virtual void FetchProducts(const std::vector<std::string>& productIds, FetchCompletion onComplete) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    virtual std::size_t ProductCount() const = 0;

    /// The outcome goes to the listener.
    virtual void Purchase(const std::string& productId) = 0;
};

} // namespace Com::Brenmoor
