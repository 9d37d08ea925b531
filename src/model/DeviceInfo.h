#pragma once

#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The description of the device and the app that goes with every authentication and with analytics events.
struct DeviceInfo {
    std::optional<std::string> platform;
    std::optional<std::string> language;
    std::optional<std::string> uniqueIdentifier;
    std::optional<std::string> advertisingIdentifier;
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceModel;
    std::optional<std::string> systemLanguage;
    std::optional<std::string> connection;
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    std::optional<std::string> systemLanguageCode;
    std::optional<std::string> userLanguageCode;
    int screenWidth = 0;
    int screenHeight = 0;
    std::optional<std::string> version;

    using Value = std::variant<std::optional<std::string>, int>;

    /// Every field under its own name, in wire order.
    std::vector<std::pair<std::string, Value>> Fields() const;
    /// A text that is not known is still written, as null.
    MessageDictionary ToMessage() const;
};

} // namespace Com::Brenmoor::Talvane
