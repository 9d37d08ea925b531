/*
 * Shows the profile of any corporation by id. Load sends system names straight to the NPC page;
 * for other ids it shows the loader, requests the profile, and OnLoad hands the result to the
 * info, members and diplomacy pages before showing the first. The info page also passes it to the
 * diplomacy actions, which offer an alliance or a war when no relation exists yet. The page Set
 * methods read the profile without a null check, so they must be called with a loaded one. Replies
 * can come after the popup has closed, so the handlers are wrapped in IfAlive.
 */
#include "windows/social/corporations/CorporationProfilePopup.h"

#include "base/Culture.h"
#include "base/Strings.h"
#include "client/ClientManager.h"
#include "client/ErrorText.h"
#include "client/requests/CorporationRequests.h"
#include "client/web/LeaderboardApiCached.h"
#include "model/UsernameUtils.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Corporations {

void CorporationProfileMember::Set(const std::string& user_id, MemberRank rank) {
    username->Set(user_id);
    rankText->SetText(TranslationConsts::MemberRankName(rank));
    SpriteExtensions::SetCorporationRankIcon(rankIcon, rank);
}

} // namespace Windows::Corporations

namespace Windows::Users {

using namespace Corporations;

namespace {

// Falls back to Guest when there is no station or corporation, so the rank checks can run on any
// player.
MemberRank OwnRank() {
    const auto& station = StationManager::station;
    return station && station->corporation ? station->corporation->rank : MemberRank::Guest;
}

} // namespace

void CorporationProfileDiplomacyActions::OnEnable() {
    WhileEnabled(allyButton->OnClick, &CorporationProfileDiplomacyActions::AllyButton_OnClick);
    WhileEnabled(warButton->OnClick, &CorporationProfileDiplomacyActions::WarButton_OnClick);
}

// Chooses one of three displays: the existing relation, the buttons, or the notice for those who
// cannot act. Null is allowed and counts as no relation.
void CorporationProfileDiplomacyActions::Set(const Shared<CorporationProfile>& shown) {
    profile = shown;
    const auto& own = CorporationManager::corporation;
    const CorporationDiplomacy* relation = own && shown ? own->GetDiplomacy(shown->_id.value_or("")) : nullptr;
    // An existing relation wins over any right to act, so the buttons are never offered against a
    // corporation that already has one.
    if (relation) {
        diplomacyStateDisplay->Object().SetActive(true);
        diplomacyStateDisplay->Set(*relation);
        diplomacyOwnerContainer->SetActive(false);
        diplomacyMemberContainer->SetActive(false);
        return;
    }
    diplomacyStateDisplay->Object().SetActive(false);
    // All three must hold: the player has a corporation, their rank has access to diplomacy, and
    // the corporation itself can use it. A player without a corporation therefore sees the member
    // container.
    const bool mayAct = own && CanAccessDiplomacy(OwnRank()) && own->CanUseDiplomacy();
    diplomacyOwnerContainer->SetActive(mayAct);
    diplomacyMemberContainer->SetActive(!mayAct);
    SetButtonsEnabled(true);
}

void CorporationProfileDiplomacyActions::AllyButton_OnClick() {
    Ask("{T:Diplomacy_AllianceConfirm}", DiplomacyRequest::RequestAlliance);
}

void CorporationProfileDiplomacyActions::WarButton_OnClick() {
    Ask("{T:Diplomacy_WarConfirm}", DiplomacyRequest::RequestWar);
}

void CorporationProfileDiplomacyActions::Ask(const char* question, DiplomacyRequest request) {
    // Neither button can be pressed again until the question is answered and, if it is sent, the server has replied.
    SetButtonsEnabled(false);
    GenericPopup::OpenGenericConfirm(
        question,
        IfAlive(this,
                [this, request] {
                    // With no id there is nothing to send and no reply will come, so the buttons
                    // are released here.
                    if (!profile || !profile->_id) {
                        SetButtonsEnabled(true);
                        return;
                    }
                    ClientManager::DiplomacyRequest(
                        *profile->_id, request,
                        IfAlive(this, &CorporationProfileDiplomacyActions::OnDiplomacyResponse));
                }),
        IfAlive(this, [this] { SetButtonsEnabled(true); }));
}

void CorporationProfileDiplomacyActions::SetButtonsEnabled(bool enabled) {
    warButton->SetEnabled(enabled);
    allyButton->SetEnabled(enabled);
}

// The buttons are released before the check for a hidden view, or they would still be locked when
// it is shown again. A result that arrives while the view is hidden opens no window.
void CorporationProfileDiplomacyActions::OnDiplomacyResponse(const ErrorText& error) {
    SetButtonsEnabled(true);
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (!error) {
        GameWindowController::OpenCorporationDiplomacy();
    } else {
        GenericPopup::OpenGenericError(*error);
    }
}

void CorporationProfileInfoView::OnEnable() {
    WhileEnabled(joinButton->OnClick, &CorporationProfileInfoView::JoinButton_OnClick);
}

// Keeps the profile for JoinButton_OnClick and fills the page at once, except for the score, which
// comes from a separate request.
void CorporationProfileInfoView::Set(const Shared<CorporationProfile>& shown) {
    profile = shown;
    const std::string id = shown->_id.value_or("");
    nameLabel->SetText(TextTools::AsLiteral(id));
    infoDisplay->Set(id);
    dateAdded->SetText(Translation::TranslateString("{T:Profile_DateAdded}", "date",
                                                    DisplayValue(shown->dateAdded.ToLocalTime(), "d")));
    // Written by the corporation's officers, so its markup never takes effect.
    description->SetText(TextTools::AsLiteral(shown->description.value_or("")));
    // Set before the request, so that a reply replaces it however soon it comes. If there is no
    // entry, the dots remain.
    scoreText->SetText("...");
    memberCountText->SetText(DisplayFormat("{0:N0}", shown->memberCount));
    sectorCountText->SetText(DisplayFormat("{0:N0}", shown->sectorCount));
    diplomacyActions->Set(shown);
    LeaderboardApiCached::GetCorporationScoresRecentSingleRequest(
        id, IfAlive(this, [this](const Shared<LeaderboardEntry>& entry) {
            if (entry) {
                scoreText->SetText(LeaderboardApiCached::ToTinyDisplay(entry));
            }
        }));
}

void CorporationProfileInfoView::JoinButton_OnClick() {
    if (!profile || !profile->_id) {
        return;
    }
    // Stays disabled until the reply, so that a second press cannot send a second join request.
    joinButton->SetDisabled();
    ClientManager::Send(CorporationJoinRequest{*profile->_id},
                        IfAlive(this, [this](const auto&, const MessageDictionary&, const OptionalError& error) {
                            OnCorporationJoin(error);
                        }));
}

// The button is released first, even if the view has been hidden in the meantime. Without an
// error, the corporation window opens only if the station already has a corporation by now;
// otherwise the popup stays as it is.
void CorporationProfileInfoView::OnCorporationJoin(const OptionalError& error) {
    joinButton->SetEnabled();
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (const ErrorText text = ErrorTextOf(error)) {
        GenericPopup::OpenGenericError(*text);
    } else if (StationManager::station && StationManager::station->corporation) {
        GameWindowController::OpenCorporationInfo();
    }
}

void CorporationProfileMembersView::Set(const Shared<CorporationProfile>& shown) {
    memberCount->SetText(
        Translation::TranslateString("{T:Profile_MemberCount}", "count", DisplayFormat("{0:N0}", shown->memberCount)));
    MemberList->Clear(false);
    // Copied into a vector so that it can be sorted without touching the shared profile. Higher
    // ranks come first, and members of equal rank keep the order in which the profile lists them.
    std::vector<std::pair<std::string, MemberRank>> members;
    for (const auto& [id, rank] : shown->members) {
        members.emplace_back(id, rank);
    }
    std::ranges::stable_sort(members, std::greater<>(), &std::pair<std::string, MemberRank>::second);
    for (const auto& [id, rank] : members) {
        const Ref<CorporationProfileMember> row = MemberList->Create();
        row->Set(id, rank);
        MemberList->Add(row);
    }
}

// Built at first use from the template, so Set needs no set-up call before it. The template must
// be assigned by then. WarList works the same way.
UITemplateList<CorporationAllianceStatsDisplay>& CorporationProfileDiplomacyView::AllianceList() {
    if (!alliances) {
        alliances.emplace(allianceTemplate);
    }
    return *alliances;
}

UITemplateList<CorporationWarStatsDisplay>& CorporationProfileDiplomacyView::WarList() {
    if (!wars) {
        wars.emplace(warTemplate);
    }
    return *wars;
}

// Rebuilds both lists from nothing, so loading a second profile leaves no rows of the first. Each
// row receives both ids and loads its own figures. The notices are set from the finished counts.
void CorporationProfileDiplomacyView::Set(const Shared<CorporationProfile>& shown) {
    const std::string id = shown->_id.value_or("");
    AllianceList().Clear();
    for (const std::string& ally : shown->alliances) {
        const Ref<CorporationAllianceStatsDisplay> row = AllianceList().Add();
        row->Load(id, ally);
        row->Object().SetActive(true);
        // The largest int asks for the last place among the siblings, so alliances keep the
        // profile's order. War rows ask for one fixed index instead.
        row->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    }
    noAlliancesContainer->SetActive(AllianceList().Count() == 0);
    WarList().Clear();
    for (const auto& [enemy, war] : shown->wars) {
        const Ref<CorporationWarStatsDisplay> row = WarList().Add();
        row->Load(war, id, enemy);
        row->Object().SetActive(true);
        row->Object().SetSiblingIndex(WarRowIndex);
    }
    noWarsContainer->SetActive(WarList().Count() == 0);
}

// Built at first use, because Load needs it to switch pages. A new page has to be listed here as
// well as given a View method.
SingleViewController& CorporationProfilePopup::Views() {
    if (!views) {
        views.emplace(loaderView, notFoundView, npcView, infoView, membersView, diplomacyView);
    }
    return *views;
}

void CorporationProfilePopup::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_CorpProfile}");
    WhileEnabled(infoMenuButton->OnClick, &CorporationProfilePopup::ViewInfo);
    WhileEnabled(membersMenuButton->OnClick, &CorporationProfilePopup::ViewMembers);
    WhileEnabled(diplomacyMenuButton->OnClick, &CorporationProfilePopup::ViewDiplomacy);
}

// The id is stored and the old profile dropped before anything is shown, since OnLoad compares
// against this id to recognise its own reply.
void CorporationProfilePopup::Load(const std::string& id) {
    corporation_id = id;
    profile = {};
    if (UsernameUtils::IsSystemName(id)) {
        ViewNpc();
        npcCorpName->SetText(UsernameUtils::Pretty(id));
        // The key is the id without its spaces: "Red Star" gives {T:NPCCorpDesc_RedStar}. Each
        // system name needs a text under such a key.
        npcCorpDesc->SetText("{T:NPCCorpDesc_" + Strings::Replace(id, " ", "") + "}");
        npcFaction->Set(id);
        return;
    }
    ViewLoader();
    ClientManager::GetCorporationProfile(id, IfAlive(this, &CorporationProfilePopup::OnLoad));
}

void CorporationProfilePopup::OnLoad(const Shared<CorporationProfile>& loaded) {
    if (!loaded) {
        ViewError();
        return;
    }
    // If "A" is loaded and then "B", the profile of "A" may still arrive; it is dropped here, and
    // the page goes on waiting for "B".
    if (loaded->_id != corporation_id) {
        return;
    }
    profile = loaded;
    // The three pages are filled before ViewInfo enables the menu, so a tab never opens on the
    // profile shown before.
    infoView->Set(loaded);
    membersView->Set(loaded);
    diplomacyView->Set(loaded);
    ViewInfo();
}

void CorporationProfilePopup::ViewInfo() {
    Views().Show(infoView);
    HighlightMenu(infoMenuButton);
}

void CorporationProfilePopup::ViewMembers() {
    Views().Show(membersView);
    HighlightMenu(membersMenuButton);
}

void CorporationProfilePopup::ViewDiplomacy() {
    Views().Show(diplomacyView);
    HighlightMenu(diplomacyMenuButton);
}

// Disables the tabs, because there is no profile behind them yet. ViewError and ViewNpc do the
// same, and the tabs return with the next HighlightMenu.
void CorporationProfilePopup::ViewLoader() {
    Views().Show(loaderView);
    DisableMenu();
}

void CorporationProfilePopup::ViewError() {
    Views().Show(notFoundView);
    DisableMenu();
}

void CorporationProfilePopup::ViewNpc() {
    Views().Show(npcView);
    DisableMenu();
}

// Also brings the tabs back after DisableMenu, as it sets the state of all three: the chosen one
// is highlighted and the others can be pressed.
void CorporationProfilePopup::HighlightMenu(const Ref<UISubmenuButton>& button) {
    for (const Ref<UISubmenuButton>& tab : {infoMenuButton, membersMenuButton, diplomacyMenuButton}) {
        tab->SetHighlightOrEnabled(tab == button);
    }
}

void CorporationProfilePopup::DisableMenu() {
    for (const Ref<UISubmenuButton>& tab : {infoMenuButton, membersMenuButton, diplomacyMenuButton}) {
        tab->SetDisabled();
    }
}

} // namespace Windows::Users

void GameWindowController::OpenCorporationProfilePopup(const std::string& corporationId) {
    // The lambda holds corporationId by reference, so it must run before this call returns and
    // must not be kept for later.
    FillAndOpenWindow<Windows::Users::CorporationProfilePopup>([&](auto& window) { window.Load(corporationId); });
}

} // namespace Com::Brenmoor::Talvane
