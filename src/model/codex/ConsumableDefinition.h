#pragma once

#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The contents of a crate.
struct ConsumableDefinition {
    /// One item that the crate can give.
    struct Reward {
        enum class Type : std::uint8_t { WillContain, MayContain, Hidden };

        std::string _id;
        Type type{};

        static Reward Read(const MessageDictionary& message);
    };

    std::vector<Reward> rewards;

    static ConsumableDefinition Read(const MessageDictionary& message);

    /// The certain rewards, hidden ones included: one of an item for each time it is listed.
    Inventory WillContain() const;
    /// The possible rewards that are not also certain.
    Inventory MayContain() const;
};

} // namespace Com::Brenmoor::Talvane
