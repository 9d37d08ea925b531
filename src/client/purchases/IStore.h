#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A product's entry in the store's catalogue.
struct IAPProductInfo {
    std::string productId;
    bool available = false;
    /// As the store shows it to this player, with the currency sign.
    std::string priceString;
    /// In the local currency.
    double price = 0;
};

/// The app store as the game sees it. Every product is a consumable, so its id is all that defines it.
class IStore {
public:
    using ProductIds = std::vector<std::string>;

    virtual ~IStore() = default;

    virtual bool CanMakePayments() const = 0;
    /// Starts a purchase, whose outcome shows in `IsPurchasing` and the receipt cache. False only while the store
    /// cannot make payments.
    virtual bool PurchaseProduct(const std::string& productId, const std::string& cartType,
                                 const std::optional<std::string>& customId) = 0;
    /// None for a product that the store does not know.
    virtual std::optional<IAPProductInfo> GetInfo(const std::string& productId) const = 0;
    /// A purchase that was started here has not ended yet.
    virtual bool IsPurchasing() const = 0;
    virtual void AddProducts(ProductIds products) = 0;
};

} // namespace Com::Brenmoor::Talvane
