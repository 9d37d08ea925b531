/*
 * Decodes a relation between two corporations and works out its state from the clock. The record
 * holds a previous state, a next state and the moment of change, and CurrentState picks between
 * them at each call. IsChangingState and IsNothing build on it, so their answers can flip without
 * a new message.
 */
#include "model/corporations/CorporationDiplomacy.h"

#include "base/Format.h"
#include "model/Clock.h"
#include "net/messaging/MessageDictionary.h"
#include "net/messaging/MessageList.h"
#include "net/web/StringExtensions.h"

namespace Com::Brenmoor::Talvane {

CorporationDiplomacy::Side CorporationDiplomacy::Side::Read(const MessageDictionary& message) {
    return {
        .corporation_id = message.Required<std::string>("i"),
        .state = message.Required<DiplomacyState>("s"),
        .lastUpdate = message.Required<DateTime>("u"),
    };
}

CorporationDiplomacy CorporationDiplomacy::Read(const MessageDictionary& message) {
    const auto parties = message.Required<MessageList>("s");
    const std::array sides{parties.Required<Side>(0), parties.Required<Side>(1)};
    return {
        ._id = PairId(sides[0].corporation_id, sides[1].corporation_id),
        .previousState = message.Required<DiplomacyState>("ps"),
        .nextState = message.Required<DiplomacyState>("ns"),
        .stateTime = message.Required<DateTime>("d"),
        .sides = sides,
        .stateId = message.Required<std::string>("si"),
    };
}

std::string CorporationDiplomacy::PairId(const std::string& corpA, const std::string& corpB) {
    // The greater id goes first, so "a1" and "b2" are hashed as "b2a1" in either order.
    return StringExtensions::SHA256Hash(PairPrimary(corpA, corpB) ? corpA + corpB : corpB + corpA);
}

DiplomacyState CorporationDiplomacy::CurrentState() const {
    // At the very moment of change the next state already holds.
    return stateTime <= Clock::UtcNow() ? nextState : previousState;
}

bool CorporationDiplomacy::IsNothing() const {
    // Sides that differ mean an open request, such as Alliance against Neutral.
    return CurrentState() == DiplomacyState::Neutral && !IsChangingState() && sides[0].state == sides[1].state;
}

std::string CorporationDiplomacy::ToString() const {
    return Format("[CorporationDiplomacy _id:{0}, {1}:{2} {3}:{4} CurrentState:{5} NextState:{6}]", _id,
                  sides[0].corporation_id, sides[0].state, sides[1].corporation_id, sides[1].state, CurrentState(),
                  nextState);
}

} // namespace Com::Brenmoor::Talvane
