/*
 * Turns scores into leagues and leagues into score ranges, relying on brackets that rise with the
 * league.
 */
#include "model/codex/LeagueDefinition.h"

#include "net/messaging/MessageDictionary.h"

#include <limits>

namespace Com::Brenmoor::Talvane {

LeagueDefinition LeagueDefinition::Read(const MessageDictionary& message) {
    return {
        .brackets = message.Required<std::vector<int>>("b"),
    };
}

LeagueClass LeagueDefinition::GetLeague(int score) const {
    // Searches from the top, so the highest bracket reached wins. With brackets 0, 10, 20, a score
    // of 15 gives `Bronze`. Index 0 is never tested.
    for (auto league = std::ssize(brackets) - 1; league > 0; --league) {
        if (brackets[league] <= score) {
            return static_cast<LeagueClass>(league);
        }
    }
    return LeagueClass::None;
}

int LeagueDefinition::MinScore(LeagueClass league) const {
    return brackets.at(static_cast<std::size_t>(league));
}

int LeagueDefinition::MaxScore(LeagueClass league) const {
    const std::size_t next = static_cast<std::size_t>(league) + 1;
    return next < brackets.size() ? brackets[next] - 1 : std::numeric_limits<int>::max();
}

} // namespace Com::Brenmoor::Talvane
