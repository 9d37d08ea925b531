#pragma once

#include "base/DateTime.h"
#include "client/purchases/IStore.h"
#include "engine/scene/Component.h"
#include "platform/services/StoreService.h"

#include <deque>

namespace Com::Brenmoor::Talvane {

/// Drives the platform's store: starts it, tops up its catalogue one fetch at a time, and closes a transaction only
/// once its receipt is stored.
class StoreEngine final : public Component, public IStore, private StoreListener {
public:
    /// The store starts once the platform's services are ready. If that fails, it stays unusable for this run.
    static Ref<StoreEngine> Create(ProductIds products);

    bool CanMakePayments() const override { return controller != nullptr; }
    bool PurchaseProduct(const std::string& productId, const std::string& cartType,
                         const std::optional<std::string>& customId) override;
    std::optional<IAPProductInfo> GetInfo(const std::string& productId) const override;
    bool IsPurchasing() const override { return isPendingPurchase; }
    void AddProducts(ProductIds products) override;

    std::size_t RequiredProductCount() const { return allRequestedProducts.size(); }
    std::size_t ProductCount() const { return controller ? controller->ProductCount() : 0; }

protected:
    void OnUpdate() override;

private:
    void InitStore(const ProductIds& products);
    void FetchAdditionalProducts(ProductIds products);
    void OnFetchEnded(const std::optional<StoreFailure>& failure);
    bool StoreReceipt(const StoreProduct& product) const;

    void OnInitialized() override;
    void OnInitializeFailed(const StoreFailure& failure) override;
    PurchaseHandling ProcessPurchase(const StoreProduct& product) override;
    void OnDeferred(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) override;

    /// Null until the platform's store has started.
    std::shared_ptr<StoreService> controller;

    std::deque<ProductIds> pendingLoad;
    ProductIds allRequestedProducts;
    bool isLoading = false;
    DateTime lastLoad;

    /// Of the last purchase that was started and has not failed.
    std::optional<std::string> cartType;
    std::optional<std::string> customId;
    bool isPendingPurchase = false;
};

} // namespace Com::Brenmoor::Talvane
