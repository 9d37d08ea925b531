/*
 * Talks the player through a battle report in two tutorials. One scrolls the report in step with
 * two conversations; the other plays an exchange chosen by the outcome of a fight that the Red
 * Sun's corporation defended.
 */
#include "tutorials/first/ReportTutorials.h"

#include "tutorials/HelpPrompts.h"
#include "ui/input/ScrollingArea.h"
#include "windows/social/mail/FleetBattleReportWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// The pirates' own corporation.
constexpr std::string_view RedSunCorporation = "_Red Sun";

} // namespace

// Reading a report

void FleetReport_InfoTutorial::OnBegin() {
    scrollingArea->ScrollToPosition(0, 0, true);
    helpPrompts().SetConversation("{T:Tutorial_FleetReportMain1}", [this] {
        // This runs after the first conversation, when the area may be gone. The second
        // conversation follows even then, just without the scroll.
        if (scrollingArea) {
            scrollingArea->ScrollToPosition(0, 4, true);
        }
        helpPrompts().SetConversation("{T:Tutorial_FleetReportMain2}", [this] { End(); });
    });
}

// The Red Sun's word

bool FleetReport_ChatTutorial::HasRedSunReport() const {
    // Only the defending side is compared, so a report with the Red Sun as attacker does not
    // count.
    return reportWindow && reportWindow->report && reportWindow->report->defendingCorpId == RedSunCorporation;
}

bool FleetReport_ChatTutorial::CanView() {
    return TutorialBehaviour::CanView() && HasRedSunReport();
}

void FleetReport_ChatTutorial::OnBegin() {
    using Speaker = HelpPrompts::Conversation::Speaker;
    // The report is tested again rather than taken from CanView. If it no longer qualifies, Draw
    // stands in for its state and leads to the plain End() below.
    const BattleState state = HasRedSunReport() ? reportWindow->report->state : BattleState::Draw;
    // The Red Sun is the defender here, so a win for the attacker is its defeat.
    if (state == BattleState::AttackerWin) {
        helpPrompts().SetConversation(HelpPrompts::Conversation()
                                          .Add(Speaker::RedSun, "{T:Tutorial_FleetReportRedSunBeaten}")
                                          .Add(Speaker::Advisor, "{T:Tutorial_FleetReportWellDone}"),
                                      [this] { End(); });
    } else if (state == BattleState::DefenderWin) {
        helpPrompts().SetConversation(HelpPrompts::Conversation()
                                          .Add(Speaker::RedSun, "{T:Tutorial_FleetReportRedSunWins}")
                                          .Add(Speaker::Advisor, "{T:Tutorial_FleetReportTryAgain}"),
                                      [this] { End(); });
    } else {
        End();
    }
}

} // namespace Com::Brenmoor::Talvane
