#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "model/codex/LeagueClass.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class InputElement;
class Picture;

/// A small tab of the league strip: the league's colour and the least score that reaches it.
class LeagueClassLeaderboardButton : public Component {
public:
    LeagueClass league = LeagueClass::Bronze;
    Ref<BaseTextDisplay> minScoreText;
    Ref<Picture> background;
    Ref<Picture> leagueIcon;

    Color Tint() const;
    Ref<InputElement> Input() const;

    /// The colour that each league's tabs wear.
    static Color TintOf(LeagueClass league);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// Stands in the strip for the selected league, with its emblem, name and score bracket.
class LeagueLargeTab : public Component {
public:
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> scoreText;
    Ref<Picture> background;
    Ref<Picture> leagueIcon;

    void Select(LeagueClass league, Color tint);
};

/// A strip of league tabs: a small one for each league, of which the selected one gives its place to the large tab.
class LeagueClassLeaderboardList : public Component {
public:
    std::vector<Ref<LeagueClassLeaderboardButton>> smallTabs;
    Ref<LeagueLargeTab> largeTab;
    LeagueClass selectedLeague = LeagueClass::Bronze;

    /// Raised only when the player taps a tab.
    Event<LeagueClass> LeagueSelected;

    /// Neither of these raises `LeagueSelected`. The first does nothing for a league that has no tab.
    void Select(LeagueClass league);
    void Select(LeagueClass league, Color tint);

protected:
    void OnEnable() override;

private:
    void Tab_OnClick(const LeagueClassLeaderboardButton& tab);
    void ReShuffle();
};

} // namespace Com::Brenmoor::Talvane
