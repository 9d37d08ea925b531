/*
 * Turns a purchase reported by the store into a record in IAPCache, then tells analytics and the
 * listeners. PurchaseSuccess leads through the steps: build the record, reshape its receipt, store
 * it, and only then announce it. Its answer tells the store whether the transaction may be closed.
 * The store itself is created by the first Init and held here.
 */
#include "client/purchases/IAPManager.h"

#include "client/purchases/IAPCache.h"
#include "client/purchases/StoreEngine.h"
#include "engine/scene/RunGuarded.h"
#include "net/web/JsonData.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/VendorServices.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Prices arrive in millionths of the currency: 4,990,000 divided by this gives 499 hundredths.
// BuildRecord caps the quotient before narrowing it, so a huge price cannot overflow the int.
constexpr std::int64_t MicrosPerHundredth = 10'000;

const StrippingLogger log = StrippingLogger::Create<IAPManager>();

Ref<StoreEngine> store;

/// What the server checks a purchase by.
struct SignedPayload {
    std::string signedData;
    std::string signature;
};

IAPPurchaseInfo BuildRecord(const StoreProduct& product, const std::string& cartType,
                            const std::optional<std::string>& customId) {
    // The product's receipt is a JSON object whose payload is itself a string. That string becomes
    // the record's receipt, and RepairGooglePlayReceipt parses it in turn.
    const JsonData receipt(product.receipt.value_or(""));
    return {
        .store = receipt.GetString("Store"),
        .isoCurrencyCode = product.isoCurrencyCode,
        .price = static_cast<int>(
            std::min<std::int64_t>(product.priceMicros / MicrosPerHundredth, std::numeric_limits<int>::max())),
        .cartType = cartType,
        .customId = customId,
        .receipt = receipt.GetString("Payload"),
        .itemType = product.storeSpecificId,
    };
}

/// Gives the receipt the form that the server expects. A payload of another kind is left as it is.
std::optional<SignedPayload> RepairGooglePlayReceipt(IAPPurchaseInfo& info) {
    try {
        if (const auto payload = MessageDictionary::FromJson(info.receipt)) {
            SignedPayload parts{payload->Optional<std::string>("json", ""),
                                payload->Optional<std::string>("signature", "")};
            // Replaced only after both parts have been read, so a payload that fails to parse
            // keeps its text.
            info.receipt = JsonData::Serlialize({{"signedData", parts.signedData}, {"signature", parts.signature}});
            return parts;
        }
    } catch (const MessageError&) {
        // Reported below, without a text that might quote the receipt.
    }
    log.Error("The receipt's payload is not a signed JSON object");
    // Without parts the purchase is still stored and announced; only the analytics event is left
    // out.
    return std::nullopt;
}

void ReportBusinessEvent(const IAPPurchaseInfo& info, const SignedPayload& payload) {
    try {
        VendorServices::Current().metrics->SendBusiness({
            .currency = info.isoCurrencyCode,
            .amount = info.price,
            .itemType = "credits",
            .itemId = info.ItemTypeShort(),
            .cartType = info.cartType,
            .signedData = payload.signedData,
            .signature = payload.signature,
        });
    } catch (const std::exception&) {
        // Analytics must not stand between the player and a purchase.
    }
}

} // namespace

void IAPManager::Init(IStore::ProductIds products) {
    if (store) {
        store->AddProducts(std::move(products));
    } else {
        store = StoreEngine::Create(std::move(products));
    }
}

IStore* IAPManager::Get() {
    // Hands out a plain pointer to the store, which stays owned here. Callers must test it for
    // null.
    return store ? &*store : nullptr;
}

bool IAPManager::PurchaseSuccess(const StoreProduct& product, const std::string& cartType,
                                 const std::optional<std::string>& customId) {
    log.InfoAlways("OnPurchaseSuccess()");
    // Declared outside the guarded block because the report and the event below need them after
    // the record is stored.
    IAPPurchaseInfo info;
    std::optional<SignedPayload> payload;
    try {
        info = BuildRecord(product, cartType, customId);
        log.InfoAlways("OnPurchaseSuccess() info:" + info.ToString());
        payload = RepairGooglePlayReceipt(info);
        // Add throws if the record cannot be saved, which leads to the false below and keeps the
        // transaction open. It gets a copy, so the details remain usable here.
        IAPCache::Add(info);
    } catch (const std::exception& error) {
        log.Error(Format("The purchase of {0} was not stored: {1}", product.id, error.what()));
        return false;
    }
    // Only now, since a purchase that was not stored comes again and would count twice.
    if (payload) {
        ReportBusinessEvent(info, *payload);
    }
    // Listeners run after the record is in the cache, so one that asks for pending purchases can
    // find it.
    RunGuarded("OnPurchaseSuccess", [&] { OnPurchaseSuccess(info); });
    return true;
}

} // namespace Com::Brenmoor::Talvane
