#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor {

/// A read-only view of a JSON object, for the answers of the web services and for stored documents. Unlike a message it
/// converts nothing: a missing key or a value of another kind throws `MessageError`. Copies share the data.
class JsonData {
public:
    /// A view without data, in which every key is missing.
    JsonData() = default;
    /// Text that is not JSON gives a view without data. JSON that is not an object throws `MessageError`.
    explicit JsonData(std::string_view json);
    explicit JsonData(MessageDictionary object) : data(std::move(object)) {}

    /// Strict JSON, with no white space.
    static std::string Serlialize(const MessageDictionary& map);

    bool IsValid() const { return data.IsDictionary(); }
    /// In the order of the text.
    std::vector<std::string> Keys() const;
    /// Also true for a key whose value is null.
    bool Contains(std::string_view name) const { return Object().ContainsKey(name); }

    /// Null reads as an empty text.
    std::string GetString(std::string_view name) const { return GetNullableString(name).value_or(""); }
    std::optional<std::string> GetNullableString(std::string_view name) const;
    /// The low 32 bits of a whole number.
    int GetInt(std::string_view name) const { return static_cast<int>(GetLong(name)); }
    std::int64_t GetLong(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    /// Null gives a view without data, here and in `GetList`.
    JsonData GetDictionary(std::string_view name) const { return ViewOf(Object().Item(name)); }
    std::vector<JsonData> GetList(std::string_view name) const;
    /// A null element reads as an empty text.
    std::vector<std::string> GetStringList(std::string_view name) const;
    DateTime GetTimeStampISO8601(std::string_view name) const;

    /// The members as a message, whose reads are lenient. Empty for a view without data.
    const MessageDictionary& Object() const;
    std::string ToString() const;

private:
    static JsonData ViewOf(const MessageEntry& value);

    MessageEntry data;
};

} // namespace Com::Brenmoor
