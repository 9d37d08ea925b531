/*
 * Turns one JSON entry of the alert list into an AlertDefinition. The id and placements are read
 * unconditionally, while the limits go through the ReadIfPresent overloads, which leave the
 * struct's defaults alone when a key is absent. The meta block is handled apart: a MessageError
 * inside it costs the alert only its meta, whereas one from the other fields leaves Read() and
 * reaches the caller.
 */
#include "ui/alerts/AlertDefinition.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The overload is picked by the type of the field. Without "impressionMaxTotal", for example, the
// field is assigned its own value and stays at 1.
void ReadIfPresent(const JsonData& json, std::string_view key, int& field) {
    field = json.Contains(key) ? json.GetInt(key) : field;
}

void ReadIfPresent(const JsonData& json, std::string_view key, std::optional<std::string>& field) {
    field = json.Contains(key) ? json.GetNullableString(key) : field;
}

void ReadIfPresent(const JsonData& json, std::string_view key, DateTime& field) {
    field = json.Contains(key) ? DateTime::FromUnixSeconds(json.GetLong(key)) : field;
}

void ReadIfPresent(const JsonData& json, std::string_view key, Version& field) {
    field = json.Contains(key) ? Version::Parse(json.GetString(key)) : field;
}

std::optional<AlertDefinition::Meta> ReadMeta(const JsonData& json) {
    try {
        AlertDefinition::Meta meta{.title = json.GetString("title"), .message = json.GetString("message")};
        for (const JsonData& button : json.GetList("buttons")) {
            const std::string label = button.GetString("label");
            meta.buttons.push_back({label, button.GetString("action")});
        }
        // An empty button list counts as no meta at all, and AlertManager passes over alerts
        // without meta.
        return meta.buttons.empty() ? std::nullopt : std::optional(meta);
    } catch (const MessageError&) {
        return std::nullopt;
    }
}

} // namespace

AlertDefinition AlertDefinition::Read(const JsonData& json) {
    AlertDefinition alert;
    alert._id = json.GetString("_id");
    alert.placements = json.GetStringList("placements");
    ReadIfPresent(json, "imageUri", alert.imageUri);
    ReadIfPresent(json, "platform", alert.platform);
    ReadIfPresent(json, "impressionMaxTotal", alert.impressionMaxTotal);
    ReadIfPresent(json, "impressionMaxSession", alert.impressionMaxSession);
    ReadIfPresent(json, "impressionFrequency", alert.impressionFrequency);
    ReadIfPresent(json, "minSessionTime", alert.minSessionTime);
    ReadIfPresent(json, "minSessionTotal", alert.minSessionTotal);
    // Without this key the start stays at the moment the struct was created, so the alert is open
    // from the time it is read.
    ReadIfPresent(json, "startAt", alert.startAt);
    ReadIfPresent(json, "endAt", alert.endAt);
    ReadIfPresent(json, "minVersion", alert.minVersion);
    ReadIfPresent(json, "maxVersion", alert.maxVersion);
    if (json.Contains("meta")) {
        alert.meta = ReadMeta(json.GetDictionary("meta"));
    }
    return alert;
}

} // namespace Com::Brenmoor::Talvane
