#include "net/messaging/MessageEntry.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "net/messaging/MessageDictionary.h"
#include "net/messaging/MessageList.h"

#include <fmt/format.h>

#include <array>

namespace Com::Brenmoor {
namespace {

struct Kind {
    MessageType type;
    std::string_view name;
};

/// In the order of the alternatives of `MessageEntry::value`.
constexpr std::array<Kind, 10> Kinds{{
    {MessageType::Null, "null"},
    {MessageType::BoolTrue, "a boolean"},
    {MessageType::Int, "an int"},
    {MessageType::Long, "a long"},
    {MessageType::Single, "a float"},
    {MessageType::Double, "a double"},
    {MessageType::String, "a string"},
    {MessageType::ByteArray, "a byte array"},
    {MessageType::Dictionary, "a dictionary"},
    {MessageType::List, "a list"},
}};

template <class T>
std::vector<T> ItemsOrDefaults(const MessageEntry& list) {
    if (list.IsNull()) {
        return {};
    }
    return list.AsList().To([](const MessageEntry& item) { return item.AsNullable<T>().value_or(T()); });
}

} // namespace

MessageEntry::MessageEntry(const char* text) {
    if (text != nullptr) {
        value.emplace<std::string>(text);
    }
}

MessageEntry::MessageEntry(MessageDictionary dictionary)
    : value(std::make_shared<const MessageDictionary>(std::move(dictionary))) {}

MessageEntry::MessageEntry(MessageList list) : value(std::make_shared<const MessageList>(std::move(list))) {}

MessageEntry::MessageEntry(DateTime time) : value(time.Ticks()) {}

MessageEntry::MessageEntry(Vector2 position) : MessageEntry(MessageList{position.x, position.y}) {}

MessageEntry MessageEntry::ListOf(std::vector<MessageEntry> items) {
    return MessageList(std::move(items));
}

MessageEntry MessageEntry::DictionaryOf(std::vector<MessagePair> pairs) {
    MessageDictionary dictionary;
    dictionary.Reserve(pairs.size());
    for (MessagePair& pair : pairs) {
        dictionary.Add(std::move(pair.key), std::move(pair.value));
    }
    return dictionary;
}

template <class T>
T MessageEntry::AsNumber(std::string_view wanted) const {
    return std::visit(
        [&]<class Held>(const Held& held) -> T {
            if constexpr (!std::is_arithmetic_v<Held>) {
                FailConversion(wanted);
            } else if constexpr (std::is_same_v<T, bool>) {
                return held != Held();
            } else if constexpr (std::is_floating_point_v<Held> && std::is_integral_v<T>) {
                return SaturatingCast<T>(held);
            } else {
                return static_cast<T>(held);
            }
        },
        value);
}

template <class T>
const T& MessageEntry::Expect(std::string_view wanted) const {
    const T* held = std::get_if<T>(&value);
    if (held == nullptr) {
        FailConversion(wanted);
    }
    return *held;
}

void MessageEntry::FailConversion(std::string_view wanted) const {
    throw MessageError(fmt::format("Expected {} but found {}", wanted, Kinds[value.index()].name));
}

MessageType MessageEntry::Type() const {
    const bool* flag = std::get_if<bool>(&value);
    return flag != nullptr && !*flag ? MessageType::BoolFalse : Kinds[value.index()].type;
}

std::int32_t MessageEntry::AsInt() const {
    return AsNumber<std::int32_t>("an int");
}

std::int64_t MessageEntry::AsLong() const {
    return AsNumber<std::int64_t>("a long");
}

std::uint8_t MessageEntry::AsByte() const {
    return static_cast<std::uint8_t>(AsInt());
}

float MessageEntry::AsSingle() const {
    return AsNumber<float>("a float");
}

double MessageEntry::AsDouble() const {
    return AsNumber<double>("a double");
}

bool MessageEntry::AsBool() const {
    return IsString() ? Strings::EqualsIgnoreCase(Text(), "true") : AsNumber<bool>("a boolean");
}

std::string MessageEntry::AsString() const {
    return std::visit(
        [&]<class Held>(const Held& held) -> std::string {
            if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_arithmetic_v<Held>) {
                return fmt::format("{}", held);
            } else {
                FailConversion("a string");
            }
        },
        value);
}

const Bytes& MessageEntry::AsByteArray() const {
    return Expect<Bytes>("a byte array");
}

const MessageDictionary& MessageEntry::AsDictionary() const {
    return *Expect<DictionaryPointer>("a dictionary");
}

const MessageList& MessageEntry::AsList() const {
    return *Expect<ListPointer>("a list");
}

DateTime MessageEntry::AsDateTime() const {
    const std::int64_t ticks = AsLong();
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw MessageError(fmt::format("{} ticks lie outside the calendar", ticks));
    }
    return DateTime::FromTicks(ticks);
}

DateTime MessageEntry::AsUnixTimeStamp() const {
    return DateTime::FromUnixSeconds(AsInt());
}

Vector2 MessageEntry::AsVector2() const {
    const MessageList& list = AsList();
    return {list.Item(0).AsSingle(), list.Item(1).AsSingle()};
}

std::string_view MessageEntry::Text() const {
    return Expect<std::string>("a string");
}

std::span<const MessageEntry> MessageEntry::Items() const {
    return {AsList().begin(), AsList().end()};
}

std::span<const MessagePair> MessageEntry::Pairs() const {
    return {AsDictionary().begin(), AsDictionary().end()};
}

std::vector<std::string> MessageEntry::ToStringList() const {
    return ItemsOrDefaults<std::string>(*this);
}

std::vector<int> MessageEntry::ToIntList() const {
    return ItemsOrDefaults<int>(*this);
}

OrderedMap<std::string, int> MessageEntry::ToIntDictionary() const {
    return IsNull() ? OrderedMap<std::string, int>() : As<OrderedMap<std::string, int>>();
}

} // namespace Com::Brenmoor
