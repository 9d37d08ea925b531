/*
 * Packs a store order into signed JSON and checks such an order on its way back. The order becomes
 * a JSON string, and a digest of that string serves as its signature. Checking expects a flat
 * object with signedData and signature, not the nested wrapper that writing returns.
 */
#include "sandbox/vendors/Receipts.h"

#include "net/web/JsonData.h"
#include "net/web/StringExtensions.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr int PaidState = 0;
constexpr int PendingState = 4;

} // namespace

std::string WriteReceipt(const StoreOrder& order, bool isPaid) {
    const std::string data = JsonData::Serlialize(
        {{"orderId", order.id}, {"purchaseState", isPaid ? PaidState : PendingState}, {"productId", order.productId}});
    // The digest covers the exact text of data, so the order travels as a string: respaced or
    // reordered JSON would no longer match.
    const std::string payload =
        JsonData::Serlialize({{"json", data}, {"signature", StringExtensions::SHA256Hash(data)}});
    return JsonData::Serlialize({{"Store", "Sandbox"}, {"Payload", payload}});
}

std::optional<StoreOrder> VerifyReceipt(const std::string& receipt) {
    const MessageDictionary payload = MessageDictionary::FromJson(receipt).value_or(MessageDictionary());
    const auto data = payload.Optional<std::string>("signedData", "");
    const auto order = MessageDictionary::FromJson(data);
    // A pending receipt has a matching signature too, hence the test of the state. The null test
    // comes first because the last one dereferences order.
    if (!order || payload.Optional<std::string>("signature") != StringExtensions::SHA256Hash(data) ||
        order->Optional<int>("purchaseState") != PaidState) {
        return std::nullopt;
    }
    return StoreOrder{order->Required<std::string>("orderId"), order->Required<std::string>("productId")};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
