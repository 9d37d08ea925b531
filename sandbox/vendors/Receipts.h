#pragma once

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

/// What the scripted store certifies, and the station server gives goods for.
struct StoreOrder {
    std::string id;
    std::string productId;
};

/// The receipt as a store hands it to the client. Its signature is only a digest: there is nobody to cheat here.
std::string WriteReceipt(const StoreOrder& order, bool isPaid = true);
/// Takes the receipt as the client passes it on. None unless it is signed and paid.
std::optional<StoreOrder> VerifyReceipt(const std::string& receipt);

} // namespace Com::Brenmoor::Talvane::Sandbox
