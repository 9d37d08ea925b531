#include "sandbox/vendors/ScriptedStore.h"

#include "base/Format.h"
#include "base/Uuid.h"
#include "sandbox/vendors/Receipts.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr int CentsPerDollar = 100;
constexpr std::int64_t MicrosPerCent = 10'000;

constexpr std::pair<const char*, int> Prices[] = {
    {"tinycredits", 99},   {"smallcredits", 499},     {"smallcredits002", 299}, {"mediumcredits", 999},
    {"mediumsale", 699},   {"largecredits", 1999},    {"largesale", 1399},      {"hugecredits", 4999},
    {"hugesale", 3499},    {"massivecredits", 9999},  {"massivesale", 6999},    {"newplayeroffer001", 199},
    {"shippack001", 1499}, {"cellscorvette001", 799},
};

std::string NewReceipt(const std::string& productId, bool isPaid) {
    return WriteReceipt({NewUuid(), productId}, isPaid);
}

} // namespace

ScriptedStore::ScriptedStore() {
    for (const auto& [product, cents] : Prices) {
        prices[Format("com.brenmoor.talvane.{0}", product)] = cents;
    }
}

void ScriptedStore::Initialise(const std::vector<std::string>& productIds, StoreListener& newListener) {
    listener = &newListener;
    answers.emplace_back([this, productIds] {
        if (startFailure) {
            listener->OnInitializeFailed(*startFailure);
            return;
        }
        known.insert(productIds.begin(), productIds.end());
        listener->OnInitialized();
        DeliverAgain();
    });
}

void ScriptedStore::FetchProducts(const std::vector<std::string>& productIds, FetchCompletion onComplete) {
    fetches.push_back(productIds);
    answers.emplace_back([this, productIds, onComplete = std::move(onComplete)] {
        if (!fetchFailure) {
            known.insert(productIds.begin(), productIds.end());
        }
        onComplete(fetchFailure);
    });
}

std::optional<StoreProduct> ScriptedStore::FindProduct(const std::string& productId) const {
    return known.contains(productId) ? std::optional(Describe(productId)) : std::nullopt;
}

void ScriptedStore::Purchase(const std::string& productId) {
    StoreProduct product = Describe(productId);
    if (outcome == Outcome::Fail || !product.available) {
        answers.emplace_back([this, product] {
            listener->OnPurchaseFailed(product, {.reason = product.available ? "Cancelled" : "NotForSale"});
        });
        return;
    }
    product.paymentDeferred = outcome == Outcome::Defer;
    product.receipt = NewReceipt(productId, !product.paymentDeferred);
    Report(std::move(product));
}

void ScriptedStore::Pump() {
    for (const auto& answer : std::exchange(answers, {})) {
        answer();
    }
}

void ScriptedStore::Deliver(const std::string& productId, std::string receipt) {
    StoreProduct product = Describe(productId);
    product.receipt = std::move(receipt);
    Report(std::move(product));
}

void ScriptedStore::DeliverAgain() {
    for (StoreProduct& transaction : std::exchange(open, {})) {
        Report(std::move(transaction));
    }
}

void ScriptedStore::ApproveDeferred() {
    for (StoreProduct& transaction : open) {
        if (std::exchange(transaction.paymentDeferred, false)) {
            transaction.receipt = NewReceipt(transaction.id, true);
        }
    }
    DeliverAgain();
}

StoreProduct ScriptedStore::Describe(const std::string& productId) const {
    StoreProduct product{.id = productId, .storeSpecificId = productId, .isoCurrencyCode = "USD"};
    if (const auto price = prices.find(productId); price != prices.end()) {
        const int cents = price->second;
        product.available = true;
        product.priceText = Format("${0}.{1:D2}", cents / CentsPerDollar, cents % CentsPerDollar);
        product.priceMicros = cents * MicrosPerCent;
    }
    return product;
}

void ScriptedStore::Report(StoreProduct transaction) {
    answers.emplace_back([this, transaction = std::move(transaction)] {
        if (listener == nullptr || listener->ProcessPurchase(transaction) == PurchaseHandling::Pending) {
            open.push_back(transaction);
        }
    });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
