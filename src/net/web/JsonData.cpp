/*
 * Converts between JSON text and message trees, and gives typed access to the members of a JSON
 * object. Reading feeds the parser's events to a builder, whose root becomes the data; writing
 * turns a tree into a JSON document and dumps it. The getters look a name up in the held object,
 * and several check the stored type first and throw MessageError on a mismatch.
 */
#include "net/web/JsonData.h"

#include "net/messaging/Base64.h"

#include <nlohmann/json.hpp>

namespace Com::Brenmoor {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a message tree from the parser's events, and stops the parser where the nesting gets too deep.
class TreeBuilder final : public Json::json_sax_t {
public:
    const MessageEntry& Root() const { return root; }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    // The parser reports non-negative integers here. Those above 9223372036854775807 do not fit a
    // signed 64-bit value and become doubles, which may round them: 18446744073709551615 turns
    // into 18446744073709551616.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& name) override {
        // The name waits in its object until the value is done. In {"a":[1]} the list opens above
        // the object, and closing the list stores it under "a".
        open.back().key = std::move(name);
        return true;
    }

private:
    struct Container {
        bool isObject;
        std::string key;
        MessageDictionary object;
        MessageList array;
    };

    bool Open(bool isObject) {
        open.push_back({isObject});
        // Returning false stops the parse, so a depth of MaxMessageDepth passes and one more level
        // fails.
        return open.size() <= MaxMessageDepth;
    }

    bool Close() {
        Container closed = std::move(open.back());
        // Popped before Add, which must find the parent at the back, or nothing if this was the
        // root.
        open.pop_back();
        return closed.isObject ? Add(std::move(closed.object)) : Add(std::move(closed.array));
    }

    bool Add(MessageEntry value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (Container& parent = open.back(); parent.isObject) {
            parent.object.Set(std::move(parent.key), std::move(value));
        } else {
            parent.array.Add(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
    MessageEntry root;
};

Json ToDocument(const MessageEntry& value) {
    switch (value.Type()) {
    case MessageType::Int:
    case MessageType::Long:
        return value.AsLong();
    case MessageType::Single:
    case MessageType::Double:
        return value.AsDouble();
    case MessageType::BoolTrue:
    case MessageType::BoolFalse:
        return value.AsBool();
    case MessageType::String:
        return value.AsString();
    case MessageType::ByteArray:
        // JSON has no bytes, so they come back as a string when the text is read again.
        return ToBase64(value.AsByteArray());
    case MessageType::List:
        return value.AsList().To(ToDocument);
    case MessageType::Dictionary: {
        // Starts as an object, since a default document is null and an empty dictionary must give
        // {}.
        Json object = Json::object();
        for (const auto& [key, member] : value.AsDictionary()) {
            object[key] = ToDocument(member);
        }
        return object;
    }
    default:
        return nullptr;
    }
}

std::string Dump(const MessageEntry& value) {
    constexpr int NoIndent = -1;
    // Invalid UTF-8 is replaced rather than thrown on, and other non-ASCII text is written
    // unescaped.
    return ToDocument(value).dump(NoIndent, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> TextOrNull(const MessageEntry& value) {
    return value.IsNull() ? std::nullopt : std::optional<std::string>(value.Text());
}

const MessageEntry& Expect(const MessageDictionary& object, std::string_view name, MessageType oneType,
                           MessageType otherType) {
    const MessageEntry& value = object.Item(name);
    if (value.Type() != oneType && value.Type() != otherType) {
        throw MessageError("\"" + std::string(name) + "\" holds another kind of value");
    }
    return value;
}

} // namespace

JsonData::JsonData(std::string_view json) {
    // Text that does not parse leaves the object as default-constructed, while valid JSON such as
    // [1] makes ViewOf throw.
    if (TreeBuilder builder; Json::sax_parse(json, &builder)) {
        *this = ViewOf(builder.Root());
    }
}

JsonData JsonData::ViewOf(const MessageEntry& value) {
    if (!value.IsNull() && !value.IsDictionary()) {
        throw MessageError("The JSON value is not an object");
    }
    JsonData view;
    view.data = value;
    return view;
}

std::string JsonData::Serlialize(const MessageDictionary& map) {
    return Dump(map);
}

std::string JsonData::ToString() const {
    return Dump(data);
}

const MessageDictionary& JsonData::Object() const {
    // Static, because a reference to it is returned.
    static const MessageDictionary none;
    return IsValid() ? data.AsDictionary() : none;
}

std::vector<std::string> JsonData::Keys() const {
    std::vector<std::string> keys;
    for (const MessagePair& pair : Object()) {
        keys.push_back(pair.key);
    }
    return keys;
}

std::optional<std::string> JsonData::GetNullableString(std::string_view name) const {
    return TextOrNull(Expect(Object(), name, MessageType::String, MessageType::Null));
}

std::int64_t JsonData::GetLong(std::string_view name) const {
    // Either integer width will do; a floating-point value throws.
    return Expect(Object(), name, MessageType::Int, MessageType::Long).AsLong();
}

bool JsonData::GetBool(std::string_view name) const {
    return Expect(Object(), name, MessageType::BoolTrue, MessageType::BoolFalse).AsBool();
}

std::vector<JsonData> JsonData::GetList(std::string_view name) const {
    // Null items give views that hold null, and an item that is neither null nor an object throws.
    return Object().Item(name).AsList().To(ViewOf);
}

std::vector<std::string> JsonData::GetStringList(std::string_view name) const {
    // Null items become empty strings, so the positions in the list are kept.
    return Object().Item(name).AsList().To([](const MessageEntry& item) { return TextOrNull(item).value_or(""); });
}

DateTime JsonData::GetTimeStampISO8601(std::string_view name) const {
    const std::optional<DateTime> time = DateTime::ParseRoundTrip(GetString(name));
    if (!time) {
        throw MessageError("\"" + std::string(name) + "\" holds no round-trip time");
    }
    return *time;
}

} // namespace Com::Brenmoor
