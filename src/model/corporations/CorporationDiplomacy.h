#pragma once

#include "base/DateTime.h"
#include "model/corporations/DiplomacyState.h"
#include "net/messaging/MessageFwd.h"

#include <array>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The relation between two corporations. A change is announced ahead of time and takes effect by the clock, without
/// a further message.
struct CorporationDiplomacy {
    struct Side {
        std::string corporation_id;
        /// What this side holds to, or asks for.
        DiplomacyState state{};
        DateTime lastUpdate;

        static Side Read(const MessageDictionary& message);
    };

    /// The `PairId` of the two sides.
    std::string _id;
    DiplomacyState previousState{};
    DiplomacyState nextState{};
    /// When `nextState` takes effect.
    DateTime stateTime;
    /// The side that began the relation comes first.
    std::array<Side, 2> sides;
    /// For a war, the id under which its statistics are kept.
    std::string stateId;

    static CorporationDiplomacy Read(const MessageDictionary& message);

    /// The same for a pair of corporations whichever is named first.
    static std::string PairId(const std::string& corpA, const std::string& corpB);
    static bool PairPrimary(const std::string& corpA, const std::string& corpB) { return corpA > corpB; }

    DiplomacyState CurrentState() const;
    bool IsChangingState() const { return CurrentState() != nextState; }
    /// Whether the two are neutral, will stay so, and neither is waiting for the other's answer.
    bool IsNothing() const;

    const std::string& Creator() const { return sides[0].corporation_id; }
    const Side& GetSide(std::string_view corp) const { return sides[Creator() == corp ? 0 : 1]; }
    const Side& GetOtherSide(std::string_view corp) const { return sides[Creator() == corp ? 1 : 0]; }

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
