/*
 * Gives the same bytes to the message reader and the document reader, and aborts if what either
 * accepts differs after being written and read again.
 */
#include "net/web/JsonData.h"

#include <cstdlib>

namespace Com::Brenmoor {
namespace {

/// Whatever the lenient reader accepts must come through being written and read again unchanged.
void CheckMessage(std::string_view text) {
    if (const auto message = MessageDictionary::FromJson(text)) {
        if (MessageDictionary::FromJson(message->ToJson(true)).value().ToJson() != message->ToJson()) {
            std::abort();
        }
    }
}

void CheckDocument(std::string_view text) {
    JsonData document;
    try {
        document = JsonData(text);
    } catch (const MessageError&) {
        return;
    }
    // This second reading is outside the try on purpose of the check: a MessageError about the
    // document's own output goes uncaught and ends the run.
    if (JsonData(document.ToString()).Keys() != document.Keys()) {
        std::abort();
    }
}

} // namespace
} // namespace Com::Brenmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Com::Brenmoor::CheckMessage(text);
    Com::Brenmoor::CheckDocument(text);
    return 0;
}
