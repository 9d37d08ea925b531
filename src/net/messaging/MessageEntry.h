#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/Vectors.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Com::Brenmoor {

class MessageDictionary;
class MessageEntry;
class MessageList;
struct MessagePair;

using Bytes = std::vector<std::uint8_t>;

/// The kind of a value. The numbers are also the tags of the binary encoding.
enum class MessageType : std::uint8_t {
    Null = 0,
    Byte = 1,
    Short = 2,
    Int = 3,
    Long = 4,
    Single = 5,
    Double = 6,
    String = 7,
    ByteArray = 8,
    Dictionary = 9,
    List = 10,
    Extension = 11,
    BoolTrue = 12,
    BoolFalse = 13,
    Char = 14,
};

/// The readers refuse a tree with more containers inside one another than this, so that no input exhausts the stack.
inline constexpr int MaxMessageDepth = 128;

/// A message is not what its reader expects: a missing key, a value of another kind, a broken encoding.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a `T` is read from a value. See `MessageEntry::As`.
template <class T>
struct MessageConversion;

/// What a `T` that may be null is read as: `std::optional<T>`, except that a `Shared` has an empty state of its own.
template <class T>
struct NullableOf {
    using Type = std::optional<T>;
};
template <class T>
struct NullableOf<Shared<T>> {
    using Type = Shared<T>;
};
template <class T>
using OrNull = typename NullableOf<T>::Type;

template <class T>
concept WritesMessage = requires(const T& record) { record.ToMessage(); };

/// One value of a message: null, a number, a boolean, text, bytes, a dictionary or a list. It never changes once made,
/// and its copies share a nested container. The accessors are lenient (numbers and booleans convert to one another and
/// to text) and throw `MessageError` where no conversion exists. Anything that can be sent converts to it implicitly.
class MessageEntry {
public:
    MessageEntry() = default;
    MessageEntry(std::nullptr_t) {}
    MessageEntry(std::nullopt_t) {}
    MessageEntry(float number) : value(number) {}
    MessageEntry(double number) : value(number) {}
    MessageEntry(std::string text) : value(std::move(text)) {}
    MessageEntry(std::string_view text) : value(std::in_place_type<std::string>, text) {}
    MessageEntry(const char* text);
    MessageEntry(Bytes bytes) : value(std::move(bytes)) {}
    MessageEntry(MessageDictionary dictionary);
    MessageEntry(MessageList list);
    MessageEntry(DateTime time);
    MessageEntry(Vector2 position);

    template <std::integral T>
    MessageEntry(T number) : value(static_cast<StoredInteger<T>>(number)) {}

    template <class T>
        requires std::is_enum_v<T>
    MessageEntry(T member) : MessageEntry(static_cast<std::underlying_type_t<T>>(member)) {}

    template <WritesMessage T>
    MessageEntry(const T& record) : MessageEntry(record.ToMessage()) {}

    template <class T>
    MessageEntry(const Shared<T>& record) : MessageEntry(record ? MessageEntry(*record) : MessageEntry()) {}

    template <class T>
    MessageEntry(const std::optional<T>& item) : MessageEntry(item ? MessageEntry(*item) : MessageEntry()) {}

    template <class T>
    MessageEntry(const std::vector<T>& items)
        : MessageEntry(ListOf(std::vector<MessageEntry>(items.begin(), items.end()))) {}

    template <class T>
    MessageEntry(const OrderedMap<std::string, T>& map);

    MessageType Type() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsDictionary() const { return std::holds_alternative<DictionaryPointer>(value); }
    bool IsList() const { return std::holds_alternative<ListPointer>(value); }

    /// A long gives its low 32 bits; a fraction is cut off.
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    std::uint8_t AsByte() const;
    float AsSingle() const;
    double AsDouble() const;
    /// Of texts, only "true" is true, in any case.
    bool AsBool() const;
    std::string AsString() const;
    const Bytes& AsByteArray() const;
    const MessageDictionary& AsDictionary() const;
    const MessageList& AsList() const;
    /// A count of ticks; one outside the calendar is an error.
    DateTime AsDateTime() const;
    /// A count of seconds since 1970.
    DateTime AsUnixTimeStamp() const;
    /// A list of x and y.
    Vector2 AsVector2() const;

    /// The characters of a string value, without a copy or a conversion.
    std::string_view Text() const;
    /// The items of a list value.
    std::span<const MessageEntry> Items() const;
    /// The pairs of a dictionary value.
    std::span<const MessagePair> Pairs() const;

    /// Reads a bool, a number, an enum (by its underlying type), `std::string`, `Bytes`, `DateTime`, `Vector2`, a
    /// container, a record with a static `Read` of a dictionary, list or entry, or a `Shared`, `std::optional`,
    /// `std::vector` or `OrderedMap<std::string, ...>` of any of these. Null is an error, except for `std::optional`.
    template <class T>
    T As() const {
        return MessageConversion<T>::Read(*this);
    }

    /// Like `As`, but null gives an empty result.
    template <class T>
    OrNull<T> AsNullable() const {
        return IsNull() ? OrNull<T>() : OrNull<T>(As<T>());
    }

    /// A null list reads as an empty one, and a null item as an empty text.
    std::vector<std::string> ToStringList() const;
    /// A null list reads as an empty one, and a null item as 0.
    std::vector<int> ToIntList() const;
    /// A null dictionary reads as an empty one; a null value is an error.
    OrderedMap<std::string, int> ToIntDictionary() const;

private:
    using DictionaryPointer = std::shared_ptr<const MessageDictionary>;
    using ListPointer = std::shared_ptr<const MessageList>;

    template <class T>
    using StoredInteger =
        std::conditional_t<std::is_same_v<T, bool>, bool,
                           std::conditional_t<(std::numeric_limits<T>::digits < 32), std::int32_t, std::int64_t>>;

    static MessageEntry ListOf(std::vector<MessageEntry> items);
    static MessageEntry DictionaryOf(std::vector<MessagePair> pairs);

    template <class T>
    T AsNumber(std::string_view wanted) const;
    template <class T>
    const T& Expect(std::string_view wanted) const;
    [[noreturn]] void FailConversion(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Bytes, DictionaryPointer,
                 ListPointer>
        value;
};

/// One key of a dictionary with its value.
struct MessagePair {
    MessagePair(std::string key, MessageEntry value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    MessageEntry value;
};

template <class T>
MessageEntry::MessageEntry(const OrderedMap<std::string, T>& map) {
    std::vector<MessagePair> pairs;
    for (const auto& [key, item] : map) {
        pairs.push_back({key, item});
    }
    *this = DictionaryOf(std::move(pairs));
}

template <class T, class Source>
concept ReadsFrom = requires(const Source& source) { T::Read(source); };

/// Hands a value to the `Read` of a record, in the form that it takes.
template <class T>
auto ReadRecord(const MessageEntry& entry) {
    // A container converts to an entry, so a reader of entries has to be recognised first.
    if constexpr (ReadsFrom<T, MessageEntry>) {
        return T::Read(entry);
    } else if constexpr (ReadsFrom<T, MessageDictionary> && ReadsFrom<T, MessageList>) {
        return entry.IsList() ? T::Read(entry.AsList()) : T::Read(entry.AsDictionary());
    } else if constexpr (ReadsFrom<T, MessageList>) {
        return T::Read(entry.AsList());
    } else {
        return T::Read(entry.AsDictionary());
    }
}

template <class T>
struct MessageConversion {
    static T Read(const MessageEntry& entry) {
        if constexpr (std::is_same_v<T, bool>) {
            return entry.AsBool();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(entry.As<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::numeric_limits<T>::digits < 32 ? entry.AsInt() : entry.AsLong());
        } else if constexpr (std::is_same_v<T, float>) {
            return entry.AsSingle();
        } else if constexpr (std::is_same_v<T, double>) {
            return entry.AsDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return entry.AsString();
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return entry.AsDateTime();
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return entry.AsVector2();
        } else if constexpr (std::is_same_v<T, MessageDictionary>) {
            return entry.AsDictionary();
        } else if constexpr (std::is_same_v<T, MessageList>) {
            return entry.AsList();
        } else if constexpr (std::is_same_v<T, MessageEntry>) {
            return entry;
        } else {
            return ReadRecord<T>(entry);
        }
    }
};

/// A record's `Read` may return the record itself or a `Shared` of it.
template <class T>
struct MessageConversion<Shared<T>> {
    static Shared<T> Read(const MessageEntry& entry) {
        using Record = std::remove_const_t<T>;
        if constexpr (std::is_same_v<decltype(ReadRecord<Record>(entry)), Record>) {
            return MakeShared<Record>(ReadRecord<Record>(entry));
        } else {
            return ReadRecord<Record>(entry);
        }
    }
};

template <class T>
struct MessageConversion<std::optional<T>> {
    static std::optional<T> Read(const MessageEntry& entry) {
        return entry.IsNull() ? std::optional<T>() : std::optional<T>(entry.As<T>());
    }
};

template <>
struct MessageConversion<Bytes> {
    static Bytes Read(const MessageEntry& entry) { return entry.AsByteArray(); }
};

template <class T>
struct MessageConversion<std::vector<T>> {
    static std::vector<T> Read(const MessageEntry& entry) {
        std::vector<T> items;
        items.reserve(entry.Items().size());
        for (const MessageEntry& item : entry.Items()) {
            items.push_back(item.As<T>());
        }
        return items;
    }
};

template <class T>
struct MessageConversion<OrderedMap<std::string, T>> {
    static OrderedMap<std::string, T> Read(const MessageEntry& entry) {
        OrderedMap<std::string, T> map;
        for (const MessagePair& pair : entry.Pairs()) {
            map.Set(pair.key, pair.value.As<T>());
        }
        return map;
    }
};

} // namespace Com::Brenmoor
