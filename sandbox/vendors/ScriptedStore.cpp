/*
 * Plays an app store through a queue of answers: calls from the client only add to it, and Pump
 * runs them against the listener. A purchase is described, confirmed if there is a way to ask,
 * settled by the current outcome, and then reported. What the listener leaves pending moves to the
 * open transactions, which a later successful start, DeliverAgain or ApproveDeferred reports once
 * more. Product ids become known only when an initialisation or fetch is answered without failure.
 */
#include "sandbox/vendors/ScriptedStore.h"

#include "base/Culture.h"
#include "base/Format.h"
#include "base/Uuid.h"
#include "sandbox/vendors/Receipts.h"
#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr int CentsPerDollar = 100;
// Being 64 bits wide, it makes the whole product so: 99 cents give 990,000 micros, and prices
// above 214,748 cents would no longer fit in 32 bits.
constexpr std::int64_t MicrosPerCent = 10'000;

/// A product's title is the translation tag of its offer's name: a sale is listed under the name of the pack it
/// discounts.
struct Listing {
    const char* product;
    int cents;
    const char* offer;
};

constexpr Listing Listings[] = {
    {"tinycredits", 99, "tinycredits"},       {"smallcredits", 499, "smallcredits"},
    {"smallcredits002", 299, "smallcredits"}, {"mediumcredits", 999, "mediumcredits"},
    {"mediumsale", 699, "mediumcredits"},     {"largecredits", 1999, "largecredits"},
    {"largesale", 1399, "largecredits"},      {"hugecredits", 4999, "hugecredits"},
    {"hugesale", 3499, "hugecredits"},        {"massivecredits", 9999, "massivecredits"},
    {"massivesale", 6999, "massivecredits"},  {"newplayeroffer001", 199, "newplayeroffer001"},
    {"shippack001", 1499, "shippack001"},     {"cellscorvette001", 799, "cellscorvette001"},
};

std::string NewReceipt(const std::string& productId, bool isPaid) {
    // Each receipt gets a new order id, so a deferred purchase has a different one once it is
    // approved.
    return WriteReceipt({NewUuid(), productId}, isPaid);
}

} // namespace

ScriptedStore::ScriptedStore() {
    for (const Listing& listing : Listings) {
        const std::string id = Format("com.brenmoor.talvane.{0}", listing.product);
        prices[id] = listing.cents;
        // The doubled braces come out as single ones: tinycredits gets the title
        // {T:Offer_tinycredits}, a tag still to be translated by whoever shows it.
        titles[id] = Format("{{T:Offer_{0}}}", listing.offer);
    }
}

void ScriptedStore::Initialise(const std::vector<std::string>& productIds, StoreListener& newListener) {
    // Kept as a plain pointer, so the listener must live for as long as answers may still be
    // pumped.
    listener = &newListener;
    answers.emplace_back([this, productIds] {
        // Read when the answer runs, so a failure set after the call but before Pump still counts.
        if (startFailure) {
            listener->OnInitializeFailed(*startFailure);
            return;
        }
        known.insert(productIds.begin(), productIds.end());
        listener->OnInitialized();
        // Only queues the open transactions; the listener gets them in the next Pump, after it has
        // heard that the store is ready.
        DeliverAgain();
    });
}

void ScriptedStore::FetchProducts(const std::vector<std::string>& productIds, FetchCompletion onComplete) {
    fetches.push_back(productIds);
    answers.emplace_back([this, productIds, onComplete = std::move(onComplete)] {
        if (!fetchFailure) {
            // Comes before the callback, so that FindProduct already finds the new products from
            // inside it.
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
    // A product without a price skips the question and goes straight to its NotForSale failure.
    if (!product.available || !askToConfirm) {
        Settle(std::move(product));
        return;
    }
    const auto title = titles.find(productId);
    askToConfirm(title != titles.end() ? title->second : productId, product.priceText, [this, product](bool buy) {
        if (buy) {
            Settle(product);
        } else {
            // Queued like every other result, so the listener hears of the refusal from Pump and
            // not from within the button's click.
            answers.emplace_back([this, product] { listener->OnPurchaseFailed(product, {.reason = "UserCancelled"}); });
        }
    });
}

void ScriptedStore::Settle(StoreProduct product) {
    // The outcome is fixed here, after any confirmation; changing it later does not affect an
    // answer already queued.
    if (outcome == Outcome::Fail || !product.available) {
        answers.emplace_back([this, product] {
            listener->OnPurchaseFailed(product, {.reason = product.available ? "Cancelled" : "NotForSale"});
        });
        return;
    }
    product.paymentDeferred = outcome == Outcome::Defer;
    // Needs the deferred flag set first: a deferred purchase gets a receipt marked as pending,
    // which VerifyReceipt refuses.
    product.receipt = NewReceipt(product.id, !product.paymentDeferred);
    Report(std::move(product));
}

void ScriptedStore::Pump() {
    // Empties the queue before running it. An answer may call the store again and add to the
    // queue, which would invalidate a loop over the member itself; such additions wait for the
    // next Pump.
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
    // Taking the transactions out first means that a second call before Pump reports nothing
    // twice. Until then OpenTransactionCount leaves them out.
    for (StoreProduct& transaction : std::exchange(open, {})) {
        Report(std::move(transaction));
    }
}

void ScriptedStore::ApproveDeferred() {
    for (StoreProduct& transaction : open) {
        // Tests and clears the flag in one step, so only deferred purchases get a new, paid
        // receipt. One whose first report is still queued is not in open yet and stays deferred.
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
        // As a real store writes it: in the desktop's locale, whatever the game's language.
        product.priceText =
            Culture::Desktop().Money(static_cast<double>(cents) / CentsPerDollar, product.isoCurrencyCode);
        product.priceMicros = cents * MicrosPerCent;
    }
    return product;
}

void ScriptedStore::Report(StoreProduct transaction) {
    answers.emplace_back([this, transaction = std::move(transaction)] {
        // With no listener yet, the transaction is kept for the start that brings one. Any result
        // other than Pending closes it.
        if (listener == nullptr || listener->ProcessPurchase(transaction) == PurchaseHandling::Pending) {
            open.push_back(transaction);
        }
    });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
