/*
 * Keeps item counts and does arithmetic on them. The operators build a new inventory and leave
 * their operands alone, and all of them add through Inc, which decides when an entry comes into
 * being.
 */
#include "model/Inventory.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

void AddAll(Inventory& total, const Inventory& items, int sign) {
    for (const auto& [id, count] : items) {
        total.Inc(id, sign * count);
    }
}

// Left's items come first, then those that only right has. Entries of 0 in either operand are
// dropped, but a difference of 0 stays: 3 - 3 leaves an entry of 0.
Inventory Combine(const Inventory& left, const Inventory& right, int rightSign) {
    Inventory total;
    AddAll(total, left, 1);
    AddAll(total, right, rightSign);
    return total;
}

} // namespace

InventoryItem InventoryItem::Read(const MessageList& list) {
    // The list is positional: the id, then the amount.
    return {._id = list.Required<std::string>(0), .amount = list.Required<int>(1)};
}

std::string InventoryItem::ToString() const {
    return Format("[InventoryItem _id:{0} amount:{1:N0}]", _id, amount);
}

Inventory::Inventory(const std::string& id, int amount) {
    Set(id, amount);
}

Inventory Inventory::Read(const MessageDictionary& message) {
    return Inventory(message.To<int>());
}

MessageDictionary Inventory::ToMessage() const {
    MessageDictionary message;
    for (const auto& [id, count] : *this) {
        // Arithmetic can leave zeros behind; they are filtered out here, while negative counts are
        // written.
        if (count != 0) {
            message.Add(id, count);
        }
    }
    return message;
}

int Inventory::CountOf(const std::string& id) const {
    return ValueOr(id);
}

InventoryItem Inventory::Get(const std::string& id) const {
    return {id, CountOf(id)};
}

void Inventory::Inc(const std::string& id, int amount) {
    // The test comes before the subscript, which would make an entry for a new id.
    if (amount != 0) {
        (*this)[id] += amount;
    }
}

bool Inventory::Contains(const Inventory& other) const {
    // An item that is not listed counts as 0, so it still meets a demand of 0 or less, and an
    // empty `other` is always contained.
    return std::ranges::all_of(other, [this](const auto& entry) { return CountOf(entry.first) >= entry.second; });
}

Inventory Inventory::operator+(const Inventory& other) const {
    return Combine(*this, other, 1);
}

Inventory Inventory::operator-(const Inventory& other) const {
    return Combine(*this, other, -1);
}

Inventory Inventory::operator*(float factor) const {
    Inventory scaled;
    for (const auto& [id, count] : *this) {
        // Half of 3 is cut to 1; half of 1 is cut to 0, for which Inc makes no entry.
        scaled.Inc(id, SaturatingCast<int>(static_cast<float>(count) * factor));
    }
    return scaled;
}

std::string Inventory::ToString() const {
    return Format("[Inventory Items:{0:N0}]", size());
}

} // namespace Com::Brenmoor::Talvane
