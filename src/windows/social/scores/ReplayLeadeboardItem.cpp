/*
 * Fills a replay row from one stored battle and reports a tap on its button. Set keeps a copy of
 * the battle besides filling the displays, and the button handler later passes that copy to
 * OnSelected, so the row does not need the caller's object to stay alive.
 */
#include "windows/social/scores/ReplayLeadeboardItem.h"

#include "base/Culture.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/PopIn.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Windows {

void ReplayLeadeboardItem::FadeIn(std::size_t rowsInList) {
    constexpr float FirstDelay = 0.1F;
    // The count includes this row: the third one waits 3 * 0.05 + 0.1 = 0.25 s.
    constexpr float DelayStep = 0.05F;
    // A scrolling list places its rows by what they draw, so a row may never be drawn wider than its place, not even
    // for a moment while it grows.
    PopIn(Object(), DelayStep * static_cast<float>(rowsInList) + FirstDelay, DGenericTween::Easing::EASEOUTSINE);
}

void ReplayLeadeboardItem::Set(const BattleReplayInfo& replay) {
    replayInfo = replay;
    scoreText->SetText(DisplayFormat("{0:N0}", replay.score));
    timeText->Set(replay.startAt);
    typeText->SetText("{T:BattleType_" + EnumName(replay.battleType) + "}");
    attackingCorporation->Set(replay.attackingCorpId);
    defendingCorporation->Set(replay.defendingCorpId);
    LoadList(attackers, replay.attackers);
    LoadList(defenders, replay.defenders);
}

void ReplayLeadeboardItem::LoadList(const std::vector<Ref<UsernameDisplay>>& displays,
                                    const std::vector<std::string>& ids) {
    // Runs over the places, not the ids, so surplus ids are dropped and a refilled row hides
    // leftover names: with four places and two ids, places 0 and 1 are set, 2 and 3 hidden.
    for (std::size_t index = 0; index < displays.size(); ++index) {
        const bool isShown = index < ids.size();
        displays[index]->Object().SetActive(isShown);
        if (isShown) {
            displays[index]->Set(ids[index]);
        }
    }
}

void ReplayLeadeboardItem::OnEnable() {
    WhileEnabled(replayButton->OnClick, &ReplayLeadeboardItem::ReplayButton_OnClick);
}

void ReplayLeadeboardItem::ReplayButton_OnClick() {
    // A tap before the first Set has no battle to report and does nothing.
    if (replayInfo) {
        OnSelected(*replayInfo);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
