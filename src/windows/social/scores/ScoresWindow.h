#pragma once

#include "ui/windows/SingleViewController.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

class BattleReplayLeaderboardView;
class BountyScoresView;
class ScoresCorporationRecentView;
class ScoresRecentView;
class ScoresStationView;
class SearchView;

/// The leaderboards: player leagues, corporations, top battles, search, recent scores and bounties, one tab each.
class ScoresWindow : public Window {
public:
    Ref<UISubmenuButton> stationButton;
    Ref<UISubmenuButton> corporationButton;
    Ref<UISubmenuButton> battleButton;
    Ref<UISubmenuButton> searchButton;
    Ref<UISubmenuButton> recentButton;
    Ref<UISubmenuButton> bountyButton;

    Ref<ScoresStationView> stationView;
    Ref<ScoresCorporationRecentView> corporationView;
    Ref<SearchView> searchView;
    Ref<ScoresRecentView> recentView;
    Ref<BattleReplayLeaderboardView> replayView;
    Ref<BountyScoresView> bountyView;

    /// The page controls, which every paged tab uses while it is shown.
    Ref<SceneObject> footer;
    Ref<GenericButton> backButton;
    Ref<BaseTextDisplay> pageText;
    Ref<GenericButton> forwardButton;
    /// Shown only to a player signed in to a gaming account.
    Ref<GenericButton> platformButton;

    void ViewStationScores();
    void ViewCorporationScores();
    void ViewBattles();
    void ViewSearch();
    void ViewRecent();
    void ViewBounty();

    void Highlight(const Ref<UISubmenuButton>& button);
    /// Opens the gaming account's own leaderboard; false, doing nothing, without an account.
    static bool ShowGoogleLeaderboard();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(const Ref<UISubmenuButton>& button, const SceneObject& view, const char* subtitle);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows
