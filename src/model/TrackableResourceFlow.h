#pragma once

#include "base/EnumNames.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <string>

namespace Com::Brenmoor::Talvane {

/// A gain or a spend of currency, which the server reports so that it can be passed on to analytics.
struct TrackableResourceFlow {
    NAMED_MEMBER_ENUM(Currency, std::uint8_t, Credits, Chips);
    NAMED_MEMBER_ENUM(Source, std::uint8_t, Item, Reward, Store, Purchase_Combo, Purchase_Limited, Purchase_Normal,
                      Purchase_Sale, Production, Exchange, ScrapShip, ScrapItem, SellResource, Corporation, Battle,
                      Forge, Skills, GiftReward, FleetBounty);

    Currency currency = Currency::Credits;
    Source itemType = Source::Item;
    std::string itemId;
    /// Negative for a spend.
    int amount = 0;

    static TrackableResourceFlow Read(const MessageDictionary& message);
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
