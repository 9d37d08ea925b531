#pragma once

#include "model/codex/LeagueClass.h"
#include "net/messaging/MessageFwd.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// The scores at which the leagues begin.
struct LeagueDefinition {
    /// Indexed by `LeagueClass`.
    std::vector<int> brackets;

    static LeagueDefinition Read(const MessageDictionary& message);

    LeagueClass GetLeague(int score) const;
    /// Throws for a league without a bracket.
    int MinScore(LeagueClass league) const;
    /// The largest `int` for the top league.
    int MaxScore(LeagueClass league) const;
};

} // namespace Com::Brenmoor::Talvane
