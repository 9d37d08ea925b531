#pragma once

#include "net/messaging/MessageEntry.h"
#include "net/messaging/MessageList.h"

#include <functional>
#include <initializer_list>

namespace Com::Brenmoor {

/// The body of every request, reply and push: values under case-sensitive keys, kept in the order they were added.
/// It is written as `MessageDictionary{{"id", 5}, {"name", name}}` and read with `Required`, `Optional` and `Nullable`,
/// which take every type that `MessageEntry::As` takes and name the key in the `MessageError` they throw.
class MessageDictionary {
public:
    MessageDictionary() = default;
    MessageDictionary(std::initializer_list<MessagePair> pairs);
    MessageDictionary(std::string name, MessageEntry value);

    /// Empty unless the text is a JSON object.
    static std::optional<MessageDictionary> FromJson(std::string_view text);
    std::string ToJson(bool prettyPrint = false) const;

    /// Throws `MessageError`, and changes nothing, when the key is already there.
    MessageDictionary& Add(std::string name, MessageEntry value);
    /// Leaves the key out when the value is null, as an empty `std::optional` or `Shared` is.
    MessageDictionary& AddUnlessNull(std::string name, MessageEntry value);
    /// Adds the key, or replaces its value in place.
    MessageDictionary& Set(std::string name, MessageEntry value);
    void Reserve(std::size_t count) { data.reserve(count); }

    /// Throws `MessageError` for a missing key.
    const MessageEntry& Item(std::string_view name) const;
    /// Null for a missing key.
    const MessageEntry& Get(std::string_view name) const;
    bool ContainsKey(std::string_view name) const { return Find(name) != nullptr; }
    bool ContainsKeyNotNull(std::string_view name) const { return !Get(name).IsNull(); }
    int Count() const { return static_cast<int>(data.size()); }

    /// The key must be there, with a value.
    template <class T>
    T Required(std::string_view name) const {
        return Convert<T>(name, Item(name));
    }

    /// The key must be there; null gives an empty result.
    template <class T>
    OrNull<T> Nullable(std::string_view name) const {
        return ConvertNullable<T>(name, Item(name));
    }

    /// Empty when the key is missing or null.
    template <class T>
    OrNull<T> Optional(std::string_view name) const {
        return ConvertNullable<T>(name, Get(name));
    }

    /// The fallback when the key is missing or null.
    template <class T>
    T Optional(std::string_view name, T fallback) const {
        const MessageEntry& entry = Get(name);
        return entry.IsNull() ? std::move(fallback) : Convert<T>(name, entry);
    }

    /// Every value read as a `T`, under its key.
    template <class T>
    OrderedMap<std::string, T> To() const {
        return To([](const MessageEntry& value) { return value.As<T>(); });
    }

    /// `parser(value)` for every value, under its key.
    template <class Parser>
    auto To(Parser parser) const {
        OrderedMap<std::string, std::decay_t<std::invoke_result_t<Parser&, const MessageEntry&>>> map;
        for (const auto& [key, value] : data) {
            map.Set(key, std::invoke(parser, value));
        }
        return map;
    }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    template <class T>
    static T Convert(std::string_view name, const MessageEntry& entry) {
        try {
            return entry.As<T>();
        } catch (const MessageError& error) {
            FailUnder(name, error);
        }
    }

    template <class T>
    static OrNull<T> ConvertNullable(std::string_view name, const MessageEntry& entry) {
        return entry.IsNull() ? OrNull<T>() : OrNull<T>(Convert<T>(name, entry));
    }

    [[noreturn]] static void FailUnder(std::string_view name, const MessageError& error);

    const MessagePair* Find(std::string_view name) const;

    std::vector<MessagePair> data;
    /// Empty while the dictionary is so small that a scan is faster.
    PositionIndex index;
};

} // namespace Com::Brenmoor
