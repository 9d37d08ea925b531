#pragma once

#include "client/GameEventBehaviour.h"
#include "model/codex/LeagueClass.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class Picture;
class SpriteProgressBar;
struct LeaderboardEntry;

/// The player's rank, league and progress towards the next one. A tap opens the leaderboards.
class SelfRankDisplay : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> countText;
    Ref<BaseTextDisplay> currentLeagueLabel;
    Ref<BaseTextDisplay> nextLeagueLabel;
    Ref<SpriteProgressBar> leagueProgressBar;
    Ref<Picture> leagueIcon;

    /// The top league is followed by itself.
    static LeagueClass NextLeague(LeagueClass current);

    void SetNone();

protected:
    void OnEnable() override;

private:
    void OnScoreLoaded(const Shared<LeaderboardEntry>& entry);
    void Show(LeagueClass league, const std::string& count, float progress);
};

} // namespace Com::Brenmoor::Talvane
