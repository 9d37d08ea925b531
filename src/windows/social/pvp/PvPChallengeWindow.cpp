/*
 * Lets the player set up a challenge to another player, then follows it until it is accepted,
 * rejected, expired or gone. The setup view collects ship categories, subsystems and sector type,
 * and Send passes them to the server. Once challengeId is known, by a reply or an existing
 * challenge, Refresh takes over: it reads the challenge from PvPChallengeManager again on every
 * update and redraws or closes the window. One of three panes shows at a time: setup, loading or
 * awaiting.
 */
#include "windows/social/pvp/PvPChallengeWindow.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/Logger.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/PvPChallengeManager.h"
#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetRestrictions.h"
#include "views/dispatch/FleetDispatchSettings.h"
#include "views/dispatch/InstantBattleWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::PvP {
namespace {

using State = PvPChallengeRequest::PvPChallengeState;

// The categories a new challenge starts with, matching the four icons and buttons of the setup
// view.
constexpr ShipCategory OfferedCategories[] = {ShipCategory::Corvette, ShipCategory::Destroyer, ShipCategory::Battleship,
                                              ShipCategory::Titan};

void SetAlpha(Picture& picture, float alpha) {
    Color color = picture.Color();
    color.a = alpha;
    picture.SetColor(color);
}

const ILogger& Log() {
    return Logger::GetLogger<PvPChallengeSetupView>();
}

// The list is made from its template on first use and kept after that. Clearing it before filling
// keeps repeated refreshes from piling up rows. Each row is activated after it is set.
void RebuildShips(std::optional<UITemplateList<InstantBattleShipDisplay>>& list,
                  const Ref<InstantBattleShipDisplay>& rowTemplate, const std::vector<ShipLiteInfo>& ships) {
    if (!list) {
        list.emplace(rowTemplate);
    }
    list->Clear();
    for (const ShipLiteInfo& ship : ships) {
        const Ref<InstantBattleShipDisplay> row = list->Add();
        row->Set(ship);
        row->Object().SetActive(true);
    }
}

} // namespace

void PvPChallengeSetupView::Set(const std::string& username) {
    setupTargetLabel->SetText(username);
    // Starts with everything allowed, dropping what an earlier setup chose.
    restriction.ValidShips.assign(std::begin(OfferedCategories), std::end(OfferedCategories));
    sectorType = SectorType::Space;
    restriction.subsystemsActive = true;
    Refresh();
}

void PvPChallengeSetupView::Refresh() {
    const std::pair<ShipCategory, Ref<Picture>> icons[] = {{ShipCategory::Corvette, corvette},
                                                           {ShipCategory::Destroyer, destroyer},
                                                           {ShipCategory::Battleship, battleship},
                                                           {ShipCategory::Titan, titan}};
    for (const auto& [category, icon] : icons) {
        // An excluded category stays visible but faint, so that the player can see it is there to
        // switch back on.
        SetAlpha(*icon, std::ranges::find(restriction.ValidShips, category) != restriction.ValidShips.end() ? 1 : 0.3F);
    }
    // Without a ship category no fleet could be valid, so sending is blocked until one is chosen.
    setupButton->SetEnabled(!restriction.ValidShips.empty());
    const bool canChoose = CodexDefinition::PvPSubsystemToggleActive();
    // Hiding these controls does not change the values behind them, which still apply to the
    // request.
    subsystemContainer->SetActive(canChoose);
    sectorTypeContainer->SetActive(canChoose);
    subsystemSwitch->SetSelected(restriction.subsystemsActive);
    for (std::size_t i = 0; i < sectorIcons.size(); ++i) {
        // The index stands for the SectorType of the same number, so the icons must be kept in the
        // enum's order.
        SetAlpha(*sectorIcons[i], static_cast<SectorType>(i) == sectorType ? 1 : 0.5F);
    }
}

void PvPChallengeSetupView::ToggleType(ShipCategory category) {
    // Erase returns how many it removed. With all four allowed, the first press on Corvette
    // removes one and leaves three; the next removes none, so it is added back at the end. The
    // order of the list therefore carries no meaning.
    if (!std::erase(restriction.ValidShips, category)) {
        restriction.ValidShips.push_back(category);
    }
    Refresh();
}

void PvPChallengeSetupView::OnEnable() {
    const std::pair<ShipCategory, Ref<InputElement>> buttons[] = {{ShipCategory::Corvette, corvetteButton},
                                                                  {ShipCategory::Destroyer, destroyerButton},
                                                                  {ShipCategory::Battleship, battleshipButton},
                                                                  {ShipCategory::Titan, titanButton}};
    for (const auto& [category, button] : buttons) {
        // The category is captured by value, because the loop variable is gone by the time of a
        // click.
        WhileEnabled(button->OnClick, [this, category] { ToggleType(category); });
    }
    WhileEnabled(subsystemSwitch->OnClick, [this](bool isSelected) {
        Log().Debug(Format("SubsystemSwitch_OnClick isSelected:{0}", isSelected));
        restriction.subsystemsActive = isSelected;
        Refresh();
    });
    for (std::size_t i = 0; i < sectorButtons.size(); ++i) {
        const auto type = static_cast<SectorType>(i);
        WhileEnabled(sectorButtons[i]->OnClick, [this, type] { SelectSector(type); });
    }
}

void PvPChallengeSetupView::SelectSector(SectorType type) {
    // Indexed by the enum's value, so the names must follow its order and a new sector type needs
    // an entry here.
    constexpr const char* Names[] = {"SpaceSectorButton_OnClick", "AsteroidSectorButton_OnClick",
                                     "DebrisSectorButton_OnClick", "GasSectorButton_OnClick",
                                     "NebulaSectorButton_OnClick"};
    Log().Debug(Names[static_cast<int>(type)]);
    sectorType = type;
    Refresh();
}

void PvPChallengeWindow::Set(const std::string& opponent) {
    username = opponent;
    returnToProfile = true;
    // Fills the setup view, which also resets its choices to the defaults.
    setupContainer->Set(opponent);
    attacker->SetText(station ? station->_id : "");
    defender->SetText(opponent);
}

void PvPChallengeWindow::SetExisting(const PvPChallengeRequest& existing) {
    returnToProfile = false;
    // The opponent is whichever side is not the player. If the attacker's id is the player's own,
    // the defender is taken, otherwise the attacker.
    username = IsOwnId(existing.attacker) ? existing.defender : existing.attacker;
    attacker->SetText(existing.attacker);
    defender->SetText(existing.defender);
    challengeId = existing._id;
    challenge = PvPChallengeManager::Get(existing._id);
    Refresh();
}

void PvPChallengeWindow::OnClickClose() {
    Close();
    // The profile is reopened only for a challenge begun with Set and not yet sent, and never for
    // the player's own id.
    if (returnToProfile && !IsOwnId(username)) {
        GameWindowController::OpenUserProfile(username);
    }
}

void PvPChallengeWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(setupContainer->setupButton->OnClick, &PvPChallengeWindow::Send);
    WhileEnabled(attackerSelectFleetButton->OnClick, &PvPChallengeWindow::SelectFleet);
    WhileEnabled(defenderSelectFleetButton->OnClick, &PvPChallengeWindow::SelectFleet);
    WhileEnabled(cancelButton->OnClick, &PvPChallengeWindow::Cancel);
    WhileEnabled(PvPChallengeManager::OnUpdate, &PvPChallengeWindow::Refresh);
    // Setup is only the starting pane: the Refresh that follows replaces it when a known challenge
    // is already held.
    ShowPane(setupContainer->Object());
    Refresh();
}

void PvPChallengeWindow::ShowPane(const Ref<SceneObject>& pane) {
    for (const Ref<SceneObject>& each : {Ref(&setupContainer->Object()), loadingContainer, awaitingContainer}) {
        each->SetActive(each == pane);
    }
}

void PvPChallengeWindow::Refresh() {
    // No id means the player is still setting up, so manager updates must not disturb the pane.
    if (!challengeId) {
        return;
    }
    challenge = PvPChallengeManager::Get(*challengeId);
    if (!challenge) {
        // A challenge that vanishes after being shown closes the window. During loading it may
        // simply not have reached the manager yet, so the window waits for a later update.
        if (awaitingContainer->IsActiveSelf()) {
            Close();
        }
        return;
    }
    SpriteExtensions::SetSectorTypeIcon(sectorTypeIcon, challenge->sectorType);
    restrictionDisplay->Set(challenge->restrictions.value_or(FleetDispatchSettings::DefaultRestrictions()));
    awaitingAttacker->SetActive(!challenge->attackerAccepted);
    attackerReady->SetActive(challenge->attackerAccepted);
    awaitingDefender->SetActive(!challenge->defenderAccepted);
    defenderReady->SetActive(challenge->defenderAccepted);
    // A select button shows only on the player's own side, and only until that side has accepted.
    attackerSelectFleetButton->Object().SetActive(IsOwnId(challenge->attacker) && !challenge->attackerAccepted);
    defenderSelectFleetButton->Object().SetActive(IsOwnId(challenge->defender) && !challenge->defenderAccepted);
    // Also ends the loading pane put up by Send or SelectFleet.
    ShowPane(awaitingContainer);
    RebuildShips(attackerShips, attackerShipTemplate, challenge->attackerShips);
    RebuildShips(defenderShips, defenderShipTemplate, challenge->defenderShips);
    pendingContainer->SetActive(challenge->state == State::Pending);
    canceledContainer->SetActive(challenge->state == State::Rejected);
    // An unaccepted challenge closes the window when rejected or expired, and expireAt equal to
    // now counts as expired. An accepted one keeps it open until an update finds the player's
    // fleet in battle, then switches to the battle.
    if (challenge->state != State::Accepted) {
        if (challenge->expireAt <= Clock::UtcNow() || challenge->state == State::Rejected) {
            Close();
        }
    } else if (PlayerStatusManager::HasFleetInBattle()) {
        WorldController::ViewBattle();
        Close();
    }
}

void PvPChallengeWindow::Send() {
    ShowPane(loadingContainer);
    // From here on, closing must not lead back to the profile.
    returnToProfile = false;
    ClientManager::StartChallengeRequest(username, setupContainer->restriction, setupContainer->GetSectorType(),
                                         IfAlive(this, &PvPChallengeWindow::OnSent));
}

void PvPChallengeWindow::OnSent(const ErrorText& error, const std::optional<std::string>& id) {
    // A reply without an id counts as a failure even when no error came with it; the general
    // message is used then.
    if (error || !id) {
        // Closed first: a message asked for by a window goes away with it.
        Close();
        GenericPopup::OpenGenericError(error.value_or("{T:PvP_SendFailed}"));
        return;
    }
    // Storing the id is what lets Refresh act, both now and on later manager updates.
    challengeId = id;
    Refresh();
}

void PvPChallengeWindow::SelectFleet() {
    if (!challenge) {
        return;
    }
    ShowPane(loadingContainer);
    FleetDispatchSettings settings{
        .sector_id = "_pvp",
        .name = "{T:Title_PvPChallenge}",
        .sectorType = challenge->sectorType,
        .restrictions = challenge->restrictions.value_or(FleetDispatchSettings::DefaultRestrictions()),
    };
    // Id and version are copied so that the callback needs neither the window nor its challenge,
    // which an update may replace meanwhile. The version sent is the one held when the player
    // began choosing a fleet.
    const std::string id = challenge->_id;
    const int version = challenge->version;
    GameWindowController::DispatchFleet(settings, [id, version](const FleetDispatchSettings&, int fleetId) {
        ClientManager::AcceptChallengeRequest(id, fleetId, version);
    });
}

void PvPChallengeWindow::Cancel() {
    if (challengeId) {
        // Marks the challenge in the manager first, so the Refresh below already reads the local
        // change without waiting for the server.
        PvPChallengeManager::SetCancelled(*challengeId);
        ClientManager::CancelChallengeRequest(*challengeId);
    }
    Refresh();
    OnClickClose();
}

bool PvPChallengeWindow::IsOwnId(const std::string& id) const {
    // Without a station no id counts as the player's own, so neither select button appears.
    return station && id == station->_id;
}

} // namespace Windows::PvP

void GameWindowController::OpenPvPChallenge(const PvPChallengeRequest& challenge) {
    // The challenge is captured by reference, so the filling has to happen before this call
    // returns.
    FillAndOpenWindow<Windows::PvP::PvPChallengeWindow>([&](auto& window) { window.SetExisting(challenge); });
}

void GameWindowController::OpenPvPChallenge(const std::string& username) {
    FillAndOpenWindow<Windows::PvP::PvPChallengeWindow>([&](auto& window) { window.Set(username); });
}

} // namespace Com::Brenmoor::Talvane
