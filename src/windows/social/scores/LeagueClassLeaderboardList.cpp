/*
 * Runs a strip of league tabs in which one large tab takes the place of the selected small one. A
 * tap goes through Tab_OnClick to Select, which stores the league, fills the large tab and calls
 * ReShuffle to hide and move tabs; after that LeagueSelected is raised. Callers of Select get the
 * same redraw without the event. Score brackets come from the codex, which has to be loaded before
 * a league is selected.
 */
#include "windows/social/scores/LeagueClassLeaderboardList.h"

#include "base/Culture.h"
#include "model/codex/CodexDefinition.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {
namespace {

const LeagueDefinition& Brackets() {
    return CodexDefinition::instance->leagueDefinition;
}

} // namespace

Color LeagueClassLeaderboardButton::TintOf(LeagueClass league) {
    switch (league) {
    case LeagueClass::Bronze:
        return Color::FromRgb(0x9A5B34);
    case LeagueClass::Silver:
        return Color::FromRgb(0x6F7E8C);
    case LeagueClass::Gold:
        return Color::FromRgb(0xA8801E);
    case LeagueClass::Platinum:
        return Color::FromRgb(0x2E8C88);
    case LeagueClass::Diamond:
        return Color::FromRgb(0x4A62B8);
    default:
        return Color::FromRgb(0x2B4A68);
    }
}

Color LeagueClassLeaderboardButton::Tint() const {
    return background->Color();
}

Ref<InputElement> LeagueClassLeaderboardButton::Input() const {
    return Get<InputElement>();
}

void LeagueClassLeaderboardButton::OnCreate() {
    // The league has to be set before creation, because colour and icon are chosen here once; the
    // list later copies this colour to the large tab through Tint.
    background->SetColor(TintOf(league));
    SpriteExtensions::SetLeagueIconSmall(leagueIcon, league);
}

void LeagueClassLeaderboardButton::OnEnable() {
    if (CodexDefinition::instance) {
        minScoreText->SetText(DisplayFormat("{0:N0}+", Brackets().MinScore(league)));
    }
}

void LeagueLargeTab::Select(LeagueClass league, Color tint) {
    SpriteExtensions::SetLeagueIconLarge(leagueIcon, league);
    titleText->SetText("{T:League_" + EnumName(league) + "}");
    // Diamond is open at the top, so a least score of 5000 reads like 5,000+, while a bracket of
    // 1000 to 1999 reads like 1,000 - 1,999.
    const int least = Brackets().MinScore(league);
    scoreText->SetText(
        league == LeagueClass::Diamond
            ? DisplayFormat("{0:N0}{1}", least, "+")
            : DisplayFormat("{0:N0}{1}", least, DisplayFormat(" - {0:N0}", Brackets().MaxScore(league))));
    background->SetColor(tint);
}

void LeagueClassLeaderboardList::Select(LeagueClass league) {
    for (const Ref<LeagueClassLeaderboardButton>& tab : smallTabs) {
        if (tab->league == league) {
            Select(league, tab->Tint());
            return;
        }
    }
}

void LeagueClassLeaderboardList::Select(LeagueClass league, Color tint) {
    selectedLeague = league;
    largeTab->Select(league, tint);
    ReShuffle();
}

void LeagueClassLeaderboardList::OnEnable() {
    for (const Ref<LeagueClassLeaderboardButton>& tab : smallTabs) {
        WhileEnabled(tab->Input()->OnClick, [this, tab = tab.Get()] { Tab_OnClick(*tab); });
    }
}

void LeagueClassLeaderboardList::Tab_OnClick(const LeagueClassLeaderboardButton& tab) {
    Select(tab.league, tab.Tint());
    // Comes last, so that listeners reading selectedLeague already find the new league.
    LeagueSelected(tab.league);
}

// Indices in smallTabs serve as sibling positions, so both orders must agree. With Gold at index
// 2, the strip becomes Bronze, Silver, large tab, hidden Gold, Platinum, Diamond.
void LeagueClassLeaderboardList::ReShuffle() {
    const int count = static_cast<int>(smallTabs.size());
    for (int index = count - 1; index >= 0; --index) {
        LeagueClassLeaderboardButton& tab = *smallTabs[index];
        tab.Object().SetActive(tab.league != selectedLeague);
        if (tab.league == selectedLeague) {
            // The strip holds the small tabs in order and the large one among them, just before the hidden tab.
            largeTab->Object().SetSiblingIndex(index);
        }
    }
}

} // namespace Com::Brenmoor::Talvane
