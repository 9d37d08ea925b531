#pragma once

#include "base/EnumNames.h"

#include <cstdint>
#include <string>

namespace Com::Brenmoor::Talvane {

NAMED_ENUM(CorporationFaction, std::uint8_t, Science, War, Trade, Pirate, Xeno, United);

/// A corporation that belongs to the game world rather than to players.
struct CorporationReference {
    std::string _id;
    CorporationFaction faction{};

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
