/*
 * Checks the static rules for buying credits: which pack a shortage calls for, which one is put
 * forward, and how packs are arranged into rows. Each test runs through a table of cases. Packs
 * come from Offer and are compared by id through Id, which turns a missing pack into a dash.
 */
#include "model/economy/PurchaseItemDefinition.h"
#include "windows/economy/purchases/CreditRequiredPopup.h"
#include "windows/economy/purchases/PurchasePanelScrollArea.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

using Pack = Shared<PurchaseItemDefinition>;
using Type = PurchaseItemDefinition::Type;

/// A pack of that many credits, and a crate besides for a bundle.
Pack Offer(const std::string& id, int credits, Type type = Type::Normal, bool isBundle = false) {
    // The type itself is not stored on the pack. A sale shows by expiring in 2 days instead of 800
    // and a limited pack by a max above 0, and SaleLimited gets both marks.
    const bool isSale = type == Type::Sale || type == Type::SaleLimited;
    const bool isLimited = type == Type::Limited || type == Type::SaleLimited;
    PurchaseItemDefinition pack{._id = id,
                                .expireAt = DateTime::UtcNow().AddDays(isSale ? 2 : 800),
                                .max = isLimited ? 3 : 0,
                                .inventory = Inventory("credits", credits)};
    if (isBundle) {
        pack.inventory.Inc("cresourcese", 1);
    }
    return Shared(std::make_shared<PurchaseItemDefinition>(std::move(pack)));
}

std::string Id(const Pack& pack) {
    return pack ? pack->_id : "-";
}

TEST(CreditRequired, OffersTheSmallestCoveringPackAndTheMostTemptingOne) {
    struct Case {
        std::vector<Pack> offers;
        int amount;
        std::string required;
        std::string offered;
    };
    // Equal packs go to the earlier one: for 500, b and c both fit and b is required. Limited
    // beats sale, and the two together beat either. With two packs of 700 and an amount of 800
    // nothing covers it, yet a is still offered.
    const Case cases[] = {
        {{Offer("a", 100), Offer("b", 500), Offer("c", 1200)}, 300, "b", "c"},
        {{Offer("a", 1200), Offer("b", 500), Offer("c", 500)}, 500, "b", "a"},
        {{Offer("a", 100, Type::Sale), Offer("b", 5000)}, 100, "a", "a"},
        {{Offer("a", 100, Type::Sale), Offer("b", 50, Type::Limited)}, 20, "b", "b"},
        {{Offer("a", 100, Type::Sale), Offer("b", 50, Type::Limited), Offer("c", 10, Type::SaleLimited)}, 1, "c", "c"},
        {{Offer("a", 700), Offer("b", 700)}, 800, "-", "a"},
        {{}, 1, "-", "-"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Id(CreditRequiredPopup::RequiredPack(each.offers, each.amount)), each.required) << each.amount;
        EXPECT_EQ(Id(CreditRequiredPopup::OfferedPack(each.offers)), each.offered) << each.amount;
    }
}

TEST(PurchasesList, BundlesStandAloneAndPlainPacksShareRows) {
    struct Case {
        std::vector<Pack> packs;
        /// A bundle's id, or the ids of a row's two halves.
        std::vector<std::string> rows;
    };
    const Pack bundle = Offer("B", 100, Type::Normal, true);
    const Pack other = Offer("C", 100, Type::Normal, true);
    // Bundles move ahead of the plain packs wherever they stood, so a and b pair up across one,
    // and an odd c keeps an empty half.
    const Case cases[] = {
        {{Offer("a", 1), Offer("b", 1), Offer("c", 1), Offer("d", 1)}, {"a+b", "c+d"}},
        {{Offer("a", 1), bundle, Offer("b", 1), Offer("c", 1)}, {"B", "a+b", "c+-"}},
        {{bundle, Offer("a", 1), other}, {"B", "C", "a+-"}},
        {{bundle, other}, {"B", "C"}},
        {{}, {}},
    };
    for (const Case& each : cases) {
        std::vector<std::string> rows;
        for (const PurchasePanelScrollArea::Row& row : PurchasePanelScrollArea::Arrange(each.packs)) {
            rows.push_back(row.bundle ? Id(row.bundle) : Id(row.top) + "+" + Id(row.bottom));
        }
        EXPECT_EQ(rows, each.rows);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows::Purchases
