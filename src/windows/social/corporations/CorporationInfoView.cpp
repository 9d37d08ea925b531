/*
 * Fills the Info page from the player's corporation and sends on what the player changes there.
 * `Refresh` runs when the page is enabled and at each corporation update, and writes everything at
 * once except the score, which arrives later through a callback. Changes leave by three ways: the
 * end of a description edit, the event that the design window raises on accepting, and the leave
 * button after a confirmation.
 */
#include "windows/social/corporations/CorporationInfoView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/requests/CorporationRequests.h"
#include "client/web/LeaderboardApiCached.h"
#include "model/Clock.h"
#include "model/UsernameUtils.h"
#include "model/corporations/Corporation.h"
#include "model/station/Station.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/corporations/CorporationDesignWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {
namespace {

std::string Statistic(std::string_view tag, const std::string& value) {
    // Doubled braces come out as single ones, so the tag `CorpStat_MemberCount` with the value 12
    // becomes `{T:CorpStat_MemberCount|c:12}`.
    return Format("{{T:{0}|c:{1}}}", tag, value);
}

} // namespace

void CorporationInfoView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(CorporationDesignWindow::OnDesignUpdated,
                 &CorporationInfoView::CorporationDesignWindow_OnDesignUpdated);
    WhileEnabled(leaveButton->OnClick, [this](auto&...) { LeaveButton_Click(); });
    // Only the end of the player's own edit counts: filling the field from the record must never send it back.
    WhileEnabled(descriptionText->OnEditEnd, [this](auto&...) { DescriptionText_OnEditEnd(); });
    WhileEnabled(editIconButton->OnClick, [this](auto&...) { EditIconButton_OnClick(); });
    OnCorporationUpdate();
}

void CorporationInfoView::OnCorporationUpdate() {
    GameEventBehaviour::OnCorporationUpdate();
    if (corporation) {
        Refresh();
    } else {
        // With no corporation there is nothing to show, so the page switches itself off.
        Object().SetActive(false);
    }
}

void CorporationInfoView::Refresh() {
    const Corporation& c = *corporation;
    nameText->SetText(TextTools::AsLiteral(c._id));
    ownerText->Set(c.Owner().value_or(""));
    factionIcon->Set(c._id);
    statMemberCountText->SetText(Statistic("CorpStat_MemberCount", DisplayFormat("{0:N0}", c.MemberCount())));
    statRegionsOwnedText->SetText(Statistic("CorpStat_RegionsOwned", DisplayFormat("{0:N0}", c.OutpostCount())));

    const CorporationMember* strongest = nullptr;
    const CorporationMember* newest = nullptr;
    TimeSpan served;
    // Taken once, so that every member's service is measured to the same moment.
    const DateTime now = Clock::UtcNow();
    for (const CorporationMember& member : c.members) {
        // Only a strictly higher score replaces the one held, so the first of several equals is
        // kept; the same goes for the joining dates below.
        if (!strongest || member.score > strongest->score) {
            strongest = &member;
        }
        if (!newest || member.dateJoined > newest->dateJoined) {
            newest = &member;
        }
        served += now - member.dateJoined;
    }
    const auto tagOf = [](const CorporationMember* member) {
        return member ? UsernameUtils::TagAsUser(member->_id) : std::string("...");
    };
    statStrongestMemberText->SetText(Statistic("CorpStat_Strongest", tagOf(strongest)));
    statNewestMemberText->SetText(Statistic("CorpStat_Newest", tagOf(newest)));
    // The average service in whole days: 15 days between 2 members gives 7. An empty corporation
    // gives 0 instead of dividing by zero.
    const int loyalty = c.members.empty() ? 0 : served.Days() / c.MemberCount();
    loyaltyText->SetText(Statistic("CorpStat_Loyalty", DisplayFormat("{0:N0}", loyalty)));
    allianceText->SetText(Statistic("CorpStat_Alliances", DisplayFormat("{0:N0}", c.TotalAlliances())));

    // Holds the place until the score arrives, and again on each refresh. The callback is tied to
    // this page, which may be gone by then.
    scoreText->SetText("...");
    LeaderboardApiCached::GetCorporationScoresRecentSingleRequest(
        c._id, IfAlive(this, [this](const Shared<LeaderboardEntry>& entry) {
            scoreText->SetText(LeaderboardApiCached::ToTinyDisplay(entry));
        }));

    // The field shows what it is given as it stands, so the stand-in is translated here.
    const bool hasDescription = c.description && !c.description->empty();
    const std::string shown =
        hasDescription ? *c.description : Translation::TranslateString("{T:Corporation_DefaultDesc}");
    // An update that comes while the player is typing must not overwrite the unfinished text.
    if (!descriptionText->IsEditing()) {
        descriptionText->defaultText = hasDescription ? "" : shown;
        descriptionText->SetText(shown, !hasDescription, false);
    }
    const MemberRank rank = station->corporation ? station->corporation->rank : MemberRank::Guest;
    // A rank that may not write still sees the description, but its field takes no input; the
    // emblem's edit button is hidden altogether.
    descriptionText->Input().SetEnabled(CanUpdateCorpDescription(rank));
    editIconButton->Object().SetActive(CanUpdateCorpDesign(rank));
}

void CorporationInfoView::DescriptionText_OnEditEnd() {
    if (!corporation || descriptionText->IsEditing() || !descriptionText->Validate()) {
        return;
    }
    const std::string text = descriptionText->GetText();
    // A missing description counts as empty, so leaving an empty field untouched sends nothing.
    if (text != corporation->description.value_or("")) {
        // Stored before sending, so that a refresh shows the new text and ending another edit with
        // the same text does not send it twice.
        corporation->description = text;
        ClientManager::ChangeCorporationDescription(text);
    }
}

void CorporationInfoView::EditIconButton_OnClick() {
    if (const auto designer = GameWindowController::LoadAndOpenWindow<CorporationDesignWindow>()) {
        // Comes after opening, because the window fills itself with its last accepted design when
        // enabled; this puts the corporation's own in its place.
        designer->Set(corporation->design);
    }
}

void CorporationInfoView::CorporationDesignWindow_OnDesignUpdated(const CorporationDesign& design) {
    // Only the request goes out here; the emblem on this page is not touched.
    ClientManager::Send(CorporationChangeColorRequest{design});
}

void CorporationInfoView::LeaveButton_Click() {
    // The callback captures nothing of the page, so it may run even after the page is gone.
    GenericPopup::OpenGenericConfirm("{T:Corp_LeaveConfirm}", [] { ClientManager::LeaveCorporation(); });
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
