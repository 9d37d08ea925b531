#pragma once

#include "base/Event.h"
#include "client/purchases/IAPPurchaseInfo.h"
#include "client/purchases/IStore.h"
#include "platform/services/StoreService.h"

namespace Com::Brenmoor::Talvane {

/// Owns the one store, and turns each purchase that it reports into a stored receipt.
class IAPManager {
public:
    /// The record has been stored.
    static inline Event<const IAPPurchaseInfo&> OnPurchaseSuccess;
    /// A fetch of the catalogue has ended, well or badly.
    static inline Event<> OnPurchaseInfoUpdate;

    /// The first call creates the store; later ones add products to it.
    static void Init(IStore::ProductIds products);
    /// Null before `Init`.
    static IStore* Get();

    // For the store.

    /// Says whether the receipt is safely stored. Until it is, the transaction must stay open.
    static bool PurchaseSuccess(const StoreProduct& product, const std::string& cartType,
                                const std::optional<std::string>& customId);
    static void PurchaseInfoUpdated() { OnPurchaseInfoUpdate(); }
};

} // namespace Com::Brenmoor::Talvane
