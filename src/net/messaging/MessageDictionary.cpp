#include "net/messaging/MessageDictionary.h"

#include "net/messaging/MessageJsonReader.h"
#include "net/messaging/MessageJsonWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace Com::Brenmoor {
namespace {

constexpr std::size_t LargestScanned = 24;
constexpr std::hash<std::string_view> Hash;

/// Keys are short and mostly differ in their first character, which is cheaper to test than to call `memcmp`.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

} // namespace

MessageDictionary::MessageDictionary(std::initializer_list<MessagePair> pairs) {
    Reserve(pairs.size());
    for (const auto& [key, value] : pairs) {
        Add(key, value);
    }
}

MessageDictionary::MessageDictionary(std::string name, MessageEntry value) {
    Add(std::move(name), std::move(value));
}

std::optional<MessageDictionary> MessageDictionary::FromJson(std::string_view text) {
    return MessageJsonReader::Parse(text);
}

std::string MessageDictionary::ToJson(bool prettyPrint) const {
    return MessageJsonWriter::Parse(*this, prettyPrint);
}

MessageDictionary& MessageDictionary::Add(std::string name, MessageEntry value) {
    if (ContainsKey(name)) {
        throw MessageError(fmt::format("Duplicate key \"{}\"", name));
    }
    data.emplace_back(std::move(name), std::move(value));
    if (data.size() == LargestScanned + 1) {
        for (const MessagePair& pair : data) {
            index.Append(Hash(pair.key));
        }
    } else if (data.size() > LargestScanned) {
        index.Append(Hash(data.back().key));
    }
    return *this;
}

MessageDictionary& MessageDictionary::AddUnlessNull(std::string name, MessageEntry value) {
    return value.IsNull() ? *this : Add(std::move(name), std::move(value));
}

MessageDictionary& MessageDictionary::Set(std::string name, MessageEntry value) {
    const MessagePair* pair = Find(name);
    if (pair == nullptr) {
        return Add(std::move(name), std::move(value));
    }
    data[pair - data.data()].value = std::move(value);
    return *this;
}

const MessageEntry& MessageDictionary::Item(std::string_view name) const {
    const MessagePair* pair = Find(name);
    if (pair == nullptr) {
        throw MessageError(fmt::format("Missing key \"{}\"", name));
    }
    return pair->value;
}

const MessageEntry& MessageDictionary::Get(std::string_view name) const {
    static const MessageEntry null;
    const MessagePair* pair = Find(name);
    return pair != nullptr ? pair->value : null;
}

void MessageDictionary::FailUnder(std::string_view name, const MessageError& error) {
    throw MessageError(fmt::format("\"{}\": {}", name, error.what()));
}

const MessagePair* MessageDictionary::Find(std::string_view name) const {
    if (data.size() <= LargestScanned) {
        const auto pair = std::ranges::find_if(data, [&](const MessagePair& each) { return SameKey(each.key, name); });
        return pair != data.end() ? &*pair : nullptr;
    }
    const std::size_t hash = Hash(name);
    for (std::size_t probe = 0, position; (position = index.Next(hash, probe)) != PositionIndex::None;) {
        if (data[position].key == name) {
            return &data[position];
        }
    }
    return nullptr;
}

} // namespace Com::Brenmoor
