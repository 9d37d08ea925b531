#pragma once

#include "engine/scene/Routine.h"
#include "model/codex/LeagueClass.h"
#include "windows/social/scores/LeaderboardPageView.h"

namespace Com::Brenmoor::Talvane {
class LeagueClassLeaderboardList;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// The boards of the player leagues. It opens on the player's own league, at the page that holds the player.
class ScoresStationView : public LeaderboardPageView {
public:
    Ref<LeagueClassLeaderboardList> leagueList;

    ScoresStationView() : LeaderboardPageView(false) {}

    LeagueClass leagueClass() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RequestScores(int page, int pageSize, OnScores onScores) override;

private:
    Routine FindOwnRank();
    void ShowOwnRank(const Shared<LeaderboardEntry>& entry);
    void LeagueList_LeagueSelected(LeagueClass league);

    RoutineHandle findingOwnRank;
};

} // namespace Com::Brenmoor::Talvane::Windows
