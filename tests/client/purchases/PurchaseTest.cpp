/*
 * Follows a purchase from the offer to the confirmed receipt, against a scripted store and
 * station. The store opens a transaction, the client saves the receipt in the preferences and then
 * closes the transaction, and the saved receipt is sent until the station confirms it. The tests
 * break this chain at different points and check that a purchase is neither lost nor counted
 * twice. Others cover the loading of offers and products. Time moves only through Advance, so the
 * delays can be worked out from the numbers.
 */
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/purchases/IAPManager.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "client/purchases/PurchaseStateManager.h"
#include "model/GlobalConsts.h"
#include "platform/AppFolders.h"
#include "platform/Preferences.h"
#include "support/client/ClientTest.h"
#include "support/platform/SeparateStarts.h"

#include <csignal>
#include <fstream>

namespace Com::Brenmoor::Talvane {
namespace {

using Outcome = Sandbox::ScriptedStore::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Tiny = "com.brenmoor.talvane.tinycredits";
const std::string ShipPack = "com.brenmoor.talvane.shippack001";
const std::string NothingStored = R"({ "purchases":[]})";

class Purchases : public ClientTest {
protected:
    // The half second lets the store start and the offers load. Scripted prices, failures and
    // offers that should apply from the start must be set before this call.
    Sandbox::Account& OpenShop() {
        Sandbox::Account& account = SignIn();
        Advance(0.5);
        return account;
    }

    // Expects the purchase to be accepted, not to succeed: store.outcome decides how it ends, and
    // must be set beforehand.
    void Buy(const std::string& product) {
        EXPECT_TRUE(IAPManager::Get()->PurchaseProduct(product, "shop", std::nullopt));
        Advance(0.5);
    }

    // Holds one entry for each request received, so a receipt that is sent again counts again.
    std::vector<MessageDictionary> Receipts() const {
        std::vector<MessageDictionary> receipts;
        for (const MessageDictionary& request : sandbox.station.Received(Opcode::Purchase)) {
            receipts.push_back(request.Required<MessageDictionary>("purchaseInfo"));
        }
        return receipts;
    }

    // Falls back to the empty list, so that a missing entry and an emptied one compare equal.
    static std::string Stored() { return Preferences::GetString("Purchases", NothingStored); }
    std::size_t OfferRequests() const { return sandbox.station.Received(Opcode::PurchaseInfo).size(); }

    Sandbox::ScriptedStore& store = sandbox.vendors.store;
};

TEST_F(Purchases, APaidPackIsRedeemedTrackedAndThenSoldOut) {
    Sandbox::Account& account = OpenShop();
    EXPECT_EQ(PurchaseInfoManager::PromotionalItem()->_id, ShipPack);
    EXPECT_EQ(PurchaseInfoManager::LastSaleEnds(), sandbox.world.offers.back().expireAt);
    EXPECT_EQ(NotificationFlags::SaleItemFlag.Count(), 1);

    Buy(ShipPack);

    ASSERT_EQ(Receipts().size(), 1);
    // Prices are sent as whole hundredths, so 14.99 becomes 1499.
    EXPECT_EQ(Receipts()[0].Required<int>("price"), 1499);
    EXPECT_THAT(Receipts()[0].Required<std::string>("receipt"), testing::StartsWith(R"({"signedData":)"));
    EXPECT_EQ(account.purchases[ShipPack], 1);
    EXPECT_EQ(Stored(), NothingStored);
    EXPECT_EQ(store.OpenTransactionCount(), 0);
    EXPECT_THAT(sandbox.vendors.analytics, Contains("business 1499 USD credits shippack001 shop"));
    EXPECT_THAT(sandbox.vendors.analytics, Contains("design purchase:valid:shippack001"));
    // The receipt's contents must stay out of the log.
    EXPECT_FALSE(log.Contains("orderId"));

    // The pack can be bought once, so the purchase also ends the promotion, the sale and its
    // badge.
    EXPECT_FALSE(PurchaseInfoManager::HasPromotionalItem());
    EXPECT_FALSE(PurchaseInfoManager::IsSaleActive());
    EXPECT_EQ(NotificationFlags::SaleItemFlag.Count(), 0);
}

TEST_F(Purchases, NothingIsStoredUntilTheMoneyHasCome) {
    OpenShop();
    store.outcome = Outcome::Fail;
    Buy(Tiny);
    EXPECT_FALSE(IAPManager::Get()->IsPurchasing());

    // The payload is JSON inside a string inside JSON, hence the layers of escapes. With this
    // purchaseState the transaction has to stay open and no receipt may be sent.
    store.Deliver(Tiny, R"({"Store":"S","Payload":"{\"json\":\"{\\\"purchaseState\\\":4,\\\"n\\\":1}\"}"})");
    store.outcome = Outcome::Defer;
    Buy(Tiny);
    EXPECT_TRUE(IAPManager::Get()->IsPurchasing());
    // The delivered transaction and the deferred one; the failed purchase has left none.
    EXPECT_EQ(store.OpenTransactionCount(), 2);
    EXPECT_EQ(Receipts().size(), 0);

    store.ApproveDeferred();
    Advance(0.5);
    EXPECT_FALSE(IAPManager::Get()->IsPurchasing());
    // Just the approved purchase is sent; the one delivered by hand still waits.
    EXPECT_EQ(Receipts().size(), 1);
}

TEST_F(Purchases, APurchaseThatCannotBeSavedStaysOpenAndCountsOnce) {
    OpenShop();
    const std::filesystem::path data = AppFolders::Data();
    std::filesystem::remove_all(data);
    // A plain file in place of the data folder makes saving fail.
    std::ofstream(data) << "in the way";

    Buy(Tiny);
    ExpectError("was not stored");
    ExpectError("Preferences");
    EXPECT_FALSE(IAPManager::Get()->IsPurchasing());
    EXPECT_EQ(store.OpenTransactionCount(), 1);

    // Removes the file but does not put the folder back, so the next save has to create it.
    std::filesystem::remove(data);
    store.DeliverAgain();
    Advance(0.5);
    EXPECT_EQ(store.OpenTransactionCount(), 0);
    EXPECT_EQ(Receipts().size(), 1);
    // The purchase was handled twice, but its revenue must be reported once.
    EXPECT_THAT(sandbox.vendors.analytics, Contains(HasSubstr("business")).Times(1));
}

TEST_F(Purchases, AnUnreadableReceiptStaysOpenWhileAnUnsignedOneIsLeftToTheServer) {
    OpenShop();
    store.Deliver(Tiny, "not JSON");
    // The wrapper can be read but the payload cannot, so the payload is passed on as it is for the
    // server to judge. No purchase was begun in the shop, hence the cart type "unknown".
    store.Deliver(Tiny, R"({"Store":"Other","Payload":"opaque"})");
    Advance(0.5);

    ExpectError("was not stored");
    ExpectError("payload");
    EXPECT_EQ(store.OpenTransactionCount(), 1);
    ASSERT_EQ(Receipts().size(), 1);
    EXPECT_EQ(Receipts()[0].Required<std::string>("receipt"), "opaque");
    EXPECT_EQ(Receipts()[0].Required<std::string>("cartType"), "unknown");
    EXPECT_THAT(sandbox.vendors.analytics, Contains("design purchase:invalid"));
    EXPECT_EQ(Stored(), NothingStored);
}

TEST_F(Purchases, NeitherABadStoredRecordNorAWrongDateHoldsAReceiptBack) {
    const auto record = [](const std::string& receipt, const std::string& dateSent) {
        return R"({"store":"S","isoCurrencyCode":"EUR","price":99,"cartType":"shop","customId":null,"receipt":")" +
               receipt + R"(","itemType":"a.b","dateAdded":"","dateSent":")" + dateSent + R"(","isDone":false})";
    };
    // Between the good records stand one with a text as its price and a bare number. Both must be
    // skipped without losing their neighbours.
    Preferences::SetString("Purchases", R"({ "purchases":[)" + record("sent", "2026-01-01T00:00:00.0000000Z") +
                                            R"(,{"price":"?"},7,)" + record("ahead", "2099-01-01T00:00:00.0000000Z") +
                                            "," + record("undated", "14.03.2026 11:00") + "]}");
    OpenShop();

    ExpectError("Skipping a stored purchase");
    ASSERT_EQ(Receipts().size(), 3);
    // Receipts go out by the date they were last sent, oldest first. A date that cannot be read
    // comes before the others, and one in the future comes last but does not delay the receipt.
    EXPECT_EQ(Receipts()[0].Required<std::string>("receipt"), "undated");
    EXPECT_EQ(Receipts()[1].Required<std::string>("receipt"), "sent");
    EXPECT_EQ(Receipts()[2].Required<std::string>("receipt"), "ahead");
}

TEST_F(Purchases, OnlyWhatTheStoreSellsIsOfferedAndNewProductsAreFetched) {
    std::vector<PurchaseItemDefinition>& offers = sandbox.world.offers;
    offers.resize(4);
    // Spoils three of the four offers in turn: a price of zero, no price in the store, and an
    // expiry one second ago. The fourth is sound but new to the client, so it has to be fetched
    // first.
    store.prices[offers[0]._id] = 0;
    store.prices.erase(offers[1]._id);
    offers[2].expireAt = DateTime::UtcNow().AddSeconds(-1);
    offers[3]._id = "novelty";
    store.prices["novelty"] = 250;

    OpenShop();
    Advance(11, 1);

    ASSERT_EQ(PurchaseInfoManager::PurchasableItems().size(), 1);
    EXPECT_EQ(IAPManager::Get()->GetInfo("novelty").value().price, 2.5);
    EXPECT_THAT(store.fetches, ElementsAre(ElementsAre("novelty")));
}

TEST_F(Purchases, FetchesAreSpacedAndMissingProductsAreTriedAgainAfterTwoMinutes) {
    // On its own, so that no reload of the offers adds products meanwhile.
    IAPManager::OnPurchaseInfoUpdate.Clear();
    Advance(0.5);
    store.fetchFailure = StoreFailure{.reason = "Offline"};
    IAPManager::Init(GlobalConsts::AllPurchaseIds());
    // Tiny is already known from the call before, so just "a" is left to fetch.
    IAPManager::Init({"a", Tiny});
    IAPManager::Init({"b"});
    Advance(4.5, 0.5);
    EXPECT_THAT(store.fetches, ElementsAre(ElementsAre("a")));
    // After 4.5 seconds "b" was still waiting; after 7 its fetch has gone out.
    Advance(2.5, 0.5);
    EXPECT_EQ(store.fetches.size(), 2);

    store.fetchFailure.reset();
    Advance(114, 2);
    // At 121 seconds, less than two minutes after the second fetch, nothing is retried yet. Ten
    // seconds later both products are asked for together.
    EXPECT_EQ(store.fetches.size(), 2);
    Advance(10, 1);
    EXPECT_THAT(store.fetches.back(), ElementsAre("a", "b"));
}

TEST_F(Purchases, OffersReloadEveryFiveMinutesAndTenSecondsAfterAFailure) {
    OpenShop();
    sandbox.station.ForgetReceived();
    sandbox.station.Refuse(Opcode::PurchaseInfo);
    Advance(298, 2);
    EXPECT_EQ(OfferRequests(), 0);
    Advance(3, 1);
    EXPECT_EQ(OfferRequests(), 1);
    // A failed reload empties the list rather than leaving old offers on sale.
    EXPECT_THAT(PurchaseInfoManager::PurchasableItems(), testing::IsEmpty());

    sandbox.station.Resume(Opcode::PurchaseInfo);
    Advance(12, 1);
    EXPECT_EQ(OfferRequests(), 2);
    EXPECT_EQ(PurchaseInfoManager::PurchasableItems().size(), sandbox.world.offers.size());
}

TEST_F(Purchases, AStoreThatFailsToStartSellsNothing) {
    store.startFailure = StoreFailure{.reason = "Blocked"};
    OpenShop();

    EXPECT_EQ(OfferRequests(), 0);
    EXPECT_FALSE(IAPManager::Get()->PurchaseProduct(Tiny, "shop", std::nullopt));
    EXPECT_FALSE(IAPManager::Get()->IsPurchasing());
}

/// One start of the client, for a test that has several on the same data folder.
class ClientStart final : public Purchases {
public:
    // These objects are made by hand, not by the test framework, which would otherwise call
    // TearDown.
    ~ClientStart() override { TearDown(); }

    void BuyAndGetKilled() {
        sandbox.KeepWorldIn(AppFolders::Data());
        OpenShop();
        // The receipt is sent but gets no answer, so it must remain stored.
        sandbox.station.StaySilent(Opcode::Purchase);
        Buy(Tiny);
        // A start that failed returns, which fails the test.
        if (!HasFailure()) {
            // This signal cannot be caught: no destructor runs and nothing is flushed, so the next
            // start finds just what had already been written.
            std::raise(SIGKILL);
        }
    }

    void ResumeAndRedeem() {
        sandbox.KeepWorldIn(AppFolders::Data());
        sandbox.station.Refuse(Opcode::Purchase);
        // Connects without signing in, so the name checked below must come from the session the
        // first start stored.
        Connect();
        ASSERT_EQ(ClientManager::Username(), "Ann");

        // The clock has started over, and the first start last sent the receipt within its first second.
        Advance(35, 0.25);
        // Sent at about 10, 20 and 30 seconds, and refused each time.
        EXPECT_EQ(Receipts().size(), 3);

        sandbox.station.Resume(Opcode::Purchase);
        Advance(40, 0.5);
        // The 40 seconds would have room for several more, but the first confirmed one ends the
        // sending.
        EXPECT_EQ(Receipts().size(), 4);
        EXPECT_EQ(sandbox.world.FindAccount("Ann")->purchases[Tiny], 1);
        EXPECT_EQ(Stored(), NothingStored);
    }

private:
    void TestBody() override {}
};

TEST(PurchaseRestart, ThePlayerIsStillSignedInAndTheReceiptIsSentEveryTenSecondsUntilConfirmed) {
    // The first start must end by being killed; a normal return counts as a failure.
    RunAsSeparateStarts({
        {[] { ClientStart().BuyAndGetKilled(); }, SeparateStart::Ending::Killed},
        [] { ClientStart().ResumeAndRedeem(); },
    });
}

} // namespace

} // namespace Com::Brenmoor::Talvane
