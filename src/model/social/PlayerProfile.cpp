/*
 * Fills the same public profile from either of two sources, a message or the player's own Station,
 * and derives the league from the score on request.
 */
#include "model/social/PlayerProfile.h"

#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

PlayerProfile PlayerProfile::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .dateAdded = message.Required<DateTime>("d"),
        .stats = message.Required<Stats>("t"),
        .corporationId = message.Nullable<std::string>("ci"),
        .score = message.Required<int>("s"),
        .moderationLevel = message.Required<ModerationLevel>("m"),
        .fleetBounty = message.Required<int>("fb"),
    };
}

// A field added to the profile has to be set here as well as in Read, or it silently keeps its
// default. The corporation id is the one value that goes through a method of the station instead
// of a plain field.
PlayerProfile PlayerProfile::From(const Station& station) {
    return {
        ._id = station._id,
        .dateAdded = station.dateAdded,
        .stats = station.stats,
        .corporationId = station.CorporationIDAccepted(),
        .score = station.score,
        .moderationLevel = station.moderationLevel,
        .fleetBounty = station.fleetBounty,
    };
}

// The league isn't stored, so it follows the score whenever that changes.
LeagueClass PlayerProfile::League() const {
    return CodexDefinition::GetLeagueDefinition().GetLeague(score);
}

} // namespace Com::Brenmoor::Talvane
