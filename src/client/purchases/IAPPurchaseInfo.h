#pragma once

#include "base/Format.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// One product bought in the platform's store, kept until the station server has confirmed it.
struct IAPPurchaseInfo {
    std::string store;
    /// ISO 4217.
    std::string isoCurrencyCode;
    /// In hundredths of the local currency.
    int price = 0;
    /// Where in the game the purchase was started.
    std::string cartType;
    std::optional<std::string> customId;
    std::string receipt;
    /// The store's id of the product.
    std::string itemType;

    /// The product's id after its last dot.
    std::string ItemTypeShort() const { return itemType.substr(itemType.rfind('.') + 1); }

    /// Leaves out the receipt, which must not reach a log.
    std::string ToString() const {
        return Format("[PurchaseInfo store:{0} itemType:{1} isoCurrencyCode:{2} price:{3} cartType:{4} customId:{5}]",
                      store, itemType, isoCurrencyCode, price, cartType, customId.value_or(""));
    }
};

} // namespace Com::Brenmoor::Talvane
