/*
 * Lists the device's fields by name and writes that list into a message. ToMessage has no names of
 * its own, so a new member is sent only once it has an entry in Fields.
 */
#include "model/DeviceInfo.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

std::vector<std::pair<std::string, DeviceInfo::Value>> DeviceInfo::Fields() const {
    return {
        {"platform", platform},
        {"language", language},
        {"uniqueIdentifier", uniqueIdentifier},
        {"advertisingIdentifier", advertisingIdentifier},
        {"deviceName", deviceName},
        {"deviceModel", deviceModel},
        {"systemLanguage", systemLanguage},
        {"connection", connection},
        {"systemMemorySize", systemMemorySize},
        {"graphicsMemorySize", graphicsMemorySize},
        {"systemLanguageCode", systemLanguageCode},
        {"userLanguageCode", userLanguageCode},
        {"screenWidth", screenWidth},
        {"screenHeight", screenHeight},
        {"version", version},
    };
}

MessageDictionary DeviceInfo::ToMessage() const {
    MessageDictionary message;
    for (const auto& field : Fields()) {
        // The visitor unpacks the variant, so that Add receives the optional text or the number
        // itself. An empty optional is passed on rather than skipped.
        std::visit([&](const auto& value) { message.Add(field.first, value); }, field.second);
    }
    return message;
}

} // namespace Com::Brenmoor::Talvane
