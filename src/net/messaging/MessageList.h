#pragma once

#include "net/messaging/MessageEntry.h"

#include <functional>
#include <initializer_list>

namespace Com::Brenmoor {

/// A sequence of values, any of which may be null. Braces list its items: `MessageList{1, "two", record}`.
class MessageList {
public:
    MessageList() = default;
    MessageList(std::initializer_list<MessageEntry> items) : data(items) {}
    explicit MessageList(std::vector<MessageEntry> items) : data(std::move(items)) {}

    /// A list of `writer(item)` for every item.
    template <class Range, class Writer>
    static MessageList From(const Range& items, Writer writer) {
        MessageList list;
        for (const auto& item : items) {
            list.Add(std::invoke(writer, item));
        }
        return list;
    }

    MessageList& Add(MessageEntry entry);

    /// Throws `MessageError` for an index outside the list.
    const MessageEntry& Item(int index) const;
    int Count() const { return static_cast<int>(data.size()); }

    template <class T>
    T Required(int index) const {
        return Item(index).As<T>();
    }

    /// Every item read as a `T`.
    template <class T>
    std::vector<T> To() const {
        return To([](const MessageEntry& item) { return item.As<T>(); });
    }

    /// `parser(item)` for every item.
    template <class Parser>
    auto To(Parser parser) const {
        std::vector<std::decay_t<std::invoke_result_t<Parser&, const MessageEntry&>>> items;
        items.reserve(data.size());
        for (const MessageEntry& item : data) {
            items.push_back(std::invoke(parser, item));
        }
        return items;
    }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    std::vector<MessageEntry> data;
};

} // namespace Com::Brenmoor
