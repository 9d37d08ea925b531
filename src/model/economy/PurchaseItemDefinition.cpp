/*
 * Reads real-money offers and derives from them what a shop shows: the kind of sale, the credits
 * granted and the addresses of the pictures. Nothing derived is stored, so each call works from
 * the present fields, and the kind of sale also from the clock.
 */
#include "model/economy/PurchaseItemDefinition.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "model/Clock.h"
#include "model/codex/ItemIds.h"
#include "net/messaging/MessageDictionary.h"
#include "platform/Configuration.h"

namespace Com::Brenmoor::Talvane {

namespace {

// The id is percent-encoded because it becomes part of a path. `picture` goes in as it is, so it
// must already be fit for an address.
std::optional<std::string> ImageUrl(const PurchaseItemDefinition& offer, std::string_view picture) {
    if (!offer.imagesAvailable) {
        return std::nullopt;
    }
    return Format("{0}/{1}_{2}.jpg", Configuration::Current().offerImageUrl, picture,
                  Strings::PercentEncode(offer._id));
}

} // namespace

PurchaseItemDefinition PurchaseItemDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .name = message.Required<std::string>("name"),
        .expireAt = message.Required<DateTime>("expireAt"),
        .max = message.Required<int>("max"),
        .inventory = message.Required<Inventory>("inventory"),
        .category = message.Required<Category>("category"),
        .imagesAvailable = message.Optional<bool>("imagesAvailable", false),
        .ships = message.Get("ships").ToStringList(),
    };
}

// The kind can change while an offer is held, as the year is counted from now. With `max` 3 and an
// end 30 days away the result is `SaleLimited`; with `max` 0 and an end ten years away it is
// `Normal`. An offer that has already expired still counts as a sale, so this does not tell
// whether it can be bought.
PurchaseItemDefinition::Type PurchaseItemDefinition::SaleType() const {
    const bool isSale = expireAt < Clock::UtcNow().AddYears(1);
    if (max > 0) {
        return isSale ? Type::SaleLimited : Type::Limited;
    }
    return isSale ? Type::Sale : Type::Normal;
}

int PurchaseItemDefinition::CreditAmount() const {
    return inventory.CountOf(ItemIds::Credits);
}

std::optional<std::string> PurchaseItemDefinition::StorePanelSmallImage() const {
    return ImageUrl(*this, "panelsmall");
}

std::optional<std::string> PurchaseItemDefinition::StorePanelLargeImage() const {
    return ImageUrl(*this, "panellarge");
}

std::optional<std::string> PurchaseItemDefinition::StorePromoBarImage() const {
    return ImageUrl(*this, "promobar");
}

std::string PurchaseItemDefinition::ToString() const {
    return Format("[PurchaseItemDefinition _id:{0} category:{1} name:{2} expireAt:{3} max:{4} SaleType:{5}]", _id,
                  category, name, expireAt, max, SaleType());
}

} // namespace Com::Brenmoor::Talvane
