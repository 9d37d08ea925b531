#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Com::Brenmoor {

/// Finds positions in a list by hash, with open addressing. It is what `OrderedMap` needs beside its entries.
class PositionIndex {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    /// Records the hash of the entry that was just appended.
    void Append(std::size_t hash);
    /// Forgets an entry; those behind it move up by one.
    void Erase(std::size_t position);
    void Clear();

    /// Yields each position with that hash in turn, and then `None`. `probe` starts at 0.
    std::size_t Next(std::size_t hash, std::size_t& probe) const;

private:
    void Rebuild();
    void Place(std::size_t position);

    std::vector<std::size_t> hashes;
    std::vector<std::size_t> slots;
};

// These throw std::out_of_range and std::invalid_argument. The key is empty unless it is text.
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

/// A hash map that iterates in insertion order. Lookups take constant time, removals linear time. As with a vector,
/// adding or removing invalidates references and iterators. Keys must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool HasTextKeys = std::is_same_v<Key, std::string>;
    using Lookup = std::conditional_t<HasTextKeys, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) {
            Set(key, value);
        }
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool Contains(const Lookup& key) const { return PositionOf(key) != PositionIndex::None; }

    /// Null when the key is missing.
    const Value* Find(const Lookup& key) const {
        const std::size_t position = PositionOf(key);
        return position == PositionIndex::None ? nullptr : &entries[position].second;
    }

    Value* Find(const Lookup& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws when the key is missing.
    const Value& At(const Lookup& key) const {
        const Value* value = Find(key);
        if (!value) {
            ThrowMissingKey(Describe(key));
        }
        return *value;
    }

    Value& At(const Lookup& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const Lookup& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Appends a default value when the key is missing.
    Value& operator[](const Lookup& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }

    /// Throws when the key is already there.
    Value& Add(const Lookup& key, Value value) {
        if (Contains(key)) {
            ThrowDuplicateKey(Describe(key));
        }
        return Append(key, std::move(value));
    }

    /// A key that is already there keeps its place.
    Value& Set(const Lookup& key, Value value) {
        Value* held = Find(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(const Lookup& key) {
        const std::size_t position = PositionOf(key);
        if (position == PositionIndex::None) {
            return false;
        }
        index.Erase(position);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        return true;
    }

    void Clear() {
        index.Clear();
        entries.clear();
    }

    // Copies, so that the map may change while they are walked.
    std::vector<Key> Keys() const { return Collect(&value_type::first); }
    std::vector<Value> Values() const { return Collect(&value_type::second); }

    /// Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::size_t PositionOf(const Lookup& key) const {
        const std::size_t hash = std::hash<Lookup>{}(key);
        for (std::size_t probe = 0;;) {
            const std::size_t position = index.Next(hash, probe);
            if (position == PositionIndex::None || entries[position].first == key) {
                return position;
            }
        }
    }

    Value& Append(const Lookup& key, Value value) {
        const std::size_t hash = std::hash<Lookup>{}(key);
        entries.emplace_back(Key(key), std::move(value));
        index.Append(hash);
        return entries.back().second;
    }

    template <class Member>
    std::vector<Member> Collect(Member value_type::*member) const {
        std::vector<Member> members;
        members.reserve(entries.size());
        for (const value_type& entry : entries) {
            members.push_back(entry.*member);
        }
        return members;
    }

    /// The key as a failure names it: numbers and enumerations by their value, other keys by nothing.
    static std::string Describe(const Lookup& key) {
        if constexpr (HasTextKeys) {
            return std::string(key);
        } else if constexpr (std::is_enum_v<Lookup>) {
            return std::to_string(static_cast<std::underlying_type_t<Lookup>>(key));
        } else if constexpr (std::is_arithmetic_v<Lookup>) {
            return std::to_string(key);
        } else {
            return {};
        }
    }

    std::vector<value_type> entries;
    PositionIndex index;
};

} // namespace Com::Brenmoor
