#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/economy/PurchaseItemDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Holds the station server's offers for real money, and says which of them the platform's store can sell right now.
/// It asks again at login, after a purchase, when the store has learnt more products, and every five minutes.
class PurchaseInfoManager final : public Component {
public:
    using Offer = Shared<PurchaseItemDefinition>;

    /// The offers have been reloaded, or are about to be.
    static inline Event<> OnReload;

    static inline std::optional<std::string> promotionalItemId;

    /// In the server's order.
    static std::vector<Offer> PurchasableItems();
    /// The store sells it for a price, it has not expired, and the player has not reached its limit.
    static bool IsPurchaseReady(const PurchaseItemDefinition& offer);
    static int PurchasedAmount(const std::string& offerId);

    /// Empty unless the promoted offer can be bought.
    static Offer PromotionalItem();
    static bool HasPromotionalItem() { return static_cast<bool>(PromotionalItem()); }

    static bool IsSaleActive();
    /// By the server's clock; now, if there is no sale.
    static DateTime LastSaleEnds();

    static bool IsLoading();
    /// Does nothing without a usable store, or while a request is under way.
    static void Reload();
    /// Asks the store to learn the products that it may have to sell.
    static void ReloadMissingItemIds();

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
