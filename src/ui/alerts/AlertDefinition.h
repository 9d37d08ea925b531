#pragma once

#include "base/DateTime.h"
#include "base/Version.h"
#include "net/web/JsonData.h"

namespace Com::Brenmoor::Talvane {

/// An announcement that the operators publish, with the limits under which it may be shown.
struct AlertDefinition {
    /// What the player sees of it.
    struct Meta {
        struct Button {
            std::string label;
            /// A link, internal or external.
            std::string action;
        };

        std::string title;
        std::string message;
        std::vector<Button> buttons;
    };

    std::string _id;
    std::optional<std::string> imageUri;
    std::optional<std::string> platform;
    std::vector<std::string> placements;
    /// On this device, and in one session.
    int impressionMaxTotal = 1;
    int impressionMaxSession = 100;
    /// In seconds: since its last impression, and since the session began.
    int impressionFrequency = 86400;
    int minSessionTime = 0;
    /// How many sessions the device must have had.
    int minSessionTotal = 0;
    DateTime startAt = DateTime::UtcNow();
    DateTime endAt = DateTime::UtcNow() + TimeSpan::FromDays(100);
    /// Both included.
    Version minVersion = Version::Parse("0.0.0.0");
    Version maxVersion = Version::Parse("1000.0.0.0");
    /// None if anything is missing from it, or if it has no button to close it with.
    std::optional<Meta> meta;

    /// Throws for a missing id or placements, and for a malformed limit.
    static AlertDefinition Read(const JsonData& json);

    bool HasImage() const { return imageUri && !imageUri->empty(); }
    bool HasPlacement(std::string_view position) const { return std::ranges::count(placements, position) > 0; }
};

} // namespace Com::Brenmoor::Talvane
