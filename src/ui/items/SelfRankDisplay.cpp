/*
 * Fills a panel with the player's own standing in the leagues. Enabling it draws an empty state,
 * subscribes to leaderboard changes and asks LeagueManager for the player's entry; both routes end
 * in OnScoreLoaded. That either falls back to SetNone or works out league and progress from the
 * current league definition. Both outcomes draw through Show, which sets all the controls
 * together, so none keeps a value from an earlier entry.
 */
#include "ui/items/SelfRankDisplay.h"

#include "base/Culture.h"
#include "base/Numbers.h"
#include "client/managers/LeagueManager.h"
#include "client/web/LeaderboardEntry.h"
#include "model/codex/CodexDefinition.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace {

// Diamond counts as full, without a look at its upper bound. Elsewhere the score is measured from
// the league's own floor: with bounds of 1000 and 2000, a score of 1250 gives Ratio(250, 1000).
float ProgressThrough(const LeagueDefinition& leagues, LeagueClass league, int score) {
    if (league == LeagueClass::Diamond) {
        return 1;
    }
    const int least = leagues.MinScore(league);
    return Ratio(score - least, leagues.MaxScore(league) - least);
}

} // namespace

// Adding 1 relies on the values of LeagueClass being consecutive and in ascending order of league.
LeagueClass SelfRankDisplay::NextLeague(LeagueClass current) {
    if (!IsDefined(current)) {
        return LeagueClass::None;
    }
    return current == LeagueClass::Diamond ? current : static_cast<LeagueClass>(ToUnderlying(current) + 1);
}

void SelfRankDisplay::SetNone() {
    Show(LeagueClass::None, "-", 0);
}

void SelfRankDisplay::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(Get<InputElement>()->OnClick, [] { GameWindowController::OpenStationScores(); });
    WhileEnabled(LeagueManager::OnLeaderboardChanged, &SelfRankDisplay::OnScoreLoaded);
    // The empty state goes in before the request, so that an entry delivered straight away is not
    // overwritten by it.
    SetNone();
    LeagueManager::GetSelf(IfEnabled(this, &SelfRankDisplay::OnScoreLoaded), true);
}

void SelfRankDisplay::OnScoreLoaded(const Shared<LeaderboardEntry>& entry) {
    if (!entry || !station) {
        SetNone();
        return;
    }
    const LeagueDefinition leagues = CodexDefinition::GetLeagueDefinition();
    const LeagueClass league = leagues.GetLeague(entry->score);
    if (league == LeagueClass::None) {
        SetNone();
        return;
    }
    // Ranks count from 0, so rank 0 is displayed as 1.
    Show(league, DisplayFormat("{0:N0} {1}", entry->rank + 1, ToMovementLabel(entry->movement)),
         ProgressThrough(leagues, league, entry->score));
}

void SelfRankDisplay::Show(LeagueClass league, const std::string& count, float progress) {
    countText->SetText(count);
    currentLeagueLabel->SetText(TranslationConsts::LeagueClassLabel(league));
    nextLeagueLabel->SetText(TranslationConsts::LeagueClassLabel(NextLeague(league)));
    leagueProgressBar->value = progress;
    SpriteExtensions::SetLeagueIconSmall(leagueIcon, league);
}

} // namespace Com::Brenmoor::Talvane
