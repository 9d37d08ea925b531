#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// Keeps what the servers sent for a while, so that it need not be fetched again. Each item expires by the device's
/// clock, and a full cache drops the item that was written longest ago; reading keeps nothing alive. Main thread only.
template <class T>
class MemCache {
public:
    static constexpr int DefaultMaxItems = 250;

    explicit MemCache(int maxItems = DefaultMaxItems) : maxItems(maxItems) {}

    /// The empty value of `T` for a key that is missing or has expired.
    T Get(std::string_view key) { return Find(key).value_or(T()); }

    /// For a `T` that has no empty value to tell a miss by.
    std::optional<T> Find(std::string_view key) {
        const MemItem* item = items.Find(key);
        if (item != nullptr && item->expireAt >= DateTime::UtcNow()) {
            return item->data;
        }
        items.Remove(key);
        return std::nullopt;
    }

    void Set(std::string_view key, T data, TimeSpan ttl) { Set(key, std::move(data), DateTime::UtcNow() + ttl); }

    void Set(std::string_view key, T data, DateTime expireAt) {
        items.Set(key, {expireAt, DateTime::UtcNow(), std::move(data)});
        if (Count() > std::max(maxItems, 1)) {
            ExpireItem();
        }
    }

    void Remove(std::string_view key) { items.Remove(key); }
    void Clear() { items.Clear(); }

    /// `Count` and `All` include the expired items that nobody has asked for since.
    int Count() const { return static_cast<int>(items.size()); }

    std::vector<T> All() const {
        std::vector<T> all;
        for (const auto& [key, item] : items) {
            all.push_back(item.data);
        }
        return all;
    }

    int MaxItems() const { return maxItems; }
    void SetMaxItems(int count) { maxItems = count; }

private:
    struct MemItem {
        DateTime expireAt;
        DateTime lastAccess;
        T data;
    };

    void ExpireItem() {
        const auto oldest =
            std::ranges::min_element(items, {}, [](const auto& pair) { return pair.second.lastAccess; });
        items.Remove(std::string(oldest->first));
    }

    OrderedMap<std::string, MemItem> items;
    int maxItems;
};

} // namespace Com::Brenmoor
