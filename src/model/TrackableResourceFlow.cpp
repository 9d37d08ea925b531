/*
 * Reads a currency flow from a message with one-letter keys, and describes it as text.
 */
#include "model/TrackableResourceFlow.h"

#include "base/Format.h"
#include "base/Utf8.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Each entry is Required, so the member defaults do not stand in for one that is absent.
TrackableResourceFlow TrackableResourceFlow::Read(const MessageDictionary& message) {
    return {
        .currency = message.Required<Currency>("c"),
        .itemType = message.Required<Source>("t"),
        .itemId = message.Required<std::string>("i"),
        .amount = message.Required<int>("a"),
    };
}

// Enum names are put in lower case, so Purchase_Sale reads purchase_sale, and the id is left as it
// is.
std::string TrackableResourceFlow::ToString() const {
    return Format("[TrackableResourceFlow currency:{0} itemType:{1} itemId:{2} amount:{3:N0}]",
                  Utf8::ToLower(EnumName(currency)), Utf8::ToLower(EnumName(itemType)), itemId, amount);
}

} // namespace Com::Brenmoor::Talvane
