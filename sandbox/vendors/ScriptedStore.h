#pragma once

#include "platform/services/StoreService.h"

#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

/// An app store that takes no money. Like a real one it answers later, inside `Pump`, and keeps a transaction open
/// until the client has completed it.
class ScriptedStore final : public StoreService {
public:
    enum class Outcome { Succeed, Defer, Fail };

    /// Puts the game's fixed products on sale.
    ScriptedStore();

    void Initialise(const std::vector<std::string>& productIds, StoreListener& newListener) override;
    void FetchProducts(const std::vector<std::string>& productIds, FetchCompletion onComplete) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    std::size_t ProductCount() const override { return known.size(); }
    void Purchase(const std::string& productId) override;

    void Pump();

    /// Reports a purchase of the product with exactly that receipt.
    void Deliver(const std::string& productId, std::string receipt);
    /// Reports every open transaction once more, as a store does at the next start.
    void DeliverAgain();
    /// The money for the deferred purchases has come.
    void ApproveDeferred();
    std::size_t OpenTransactionCount() const { return open.size(); }

    /// In cents. A product that is not listed here is known once asked for, but not available.
    std::map<std::string, int> prices;
    /// The names that the store's listing gives the products.
    std::map<std::string, std::string> titles;
    /// Asks the player to confirm a purchase of a product on sale, and is told the answer: a store shows its own
    /// confirmation before it takes money, and a declined one is reported as cancelled. Without it every purchase is
    /// taken as confirmed.
    std::function<void(const std::string& title, const std::string& price, std::function<void(bool buy)> answer)>
        askToConfirm;
    /// What becomes of each purchase from now on.
    Outcome outcome = Outcome::Succeed;
    std::optional<StoreFailure> startFailure;
    std::optional<StoreFailure> fetchFailure;
    /// What each fetch asked for.
    std::vector<std::vector<std::string>> fetches;

private:
    StoreProduct Describe(const std::string& productId) const;
    void Settle(StoreProduct product);
    void Report(StoreProduct transaction);

    StoreListener* listener = nullptr;
    std::set<std::string> known;
    std::vector<StoreProduct> open;
    std::vector<std::function<void()>> answers;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
