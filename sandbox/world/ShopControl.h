#pragma once

#include "base/TimeSpan.h"

#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

class World;

/// Sets the market and the stores of the world up for a test. Clients see the change when they next load them.
namespace ShopControl {

/// Every resource that is listed trades at that price now; the older prices stay.
void FixMarket(World& world, int price, int taxRate, int orderSize);
/// Players can no longer buy the resource, though they may still sell it.
void DisableBuying(World& world, const std::string& resourceId);
/// The market no longer lists the resource at all.
void Unlist(World& world, const std::string& resourceId);

/// The store opens a day from now. Throws for a store that the world does not have.
void CloseStore(World& world, const std::string& groupId);
/// The offer ends after that long, which makes it a sale. Throws for an offer that the world does not have.
void RunSale(World& world, const std::string& offerId, TimeSpan left);

} // namespace ShopControl

} // namespace Com::Brenmoor::Talvane::Sandbox
