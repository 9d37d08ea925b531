#include "windows/social/corporations/CorporationCreateWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/ErrorText.h"
#include "client/requests/CorporationRequests.h"
#include "model/UsernameUtils.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/corporations/CorporationDesignWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Corporations {

void CorporationCreateView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(createButton->OnClick, &CorporationCreateView::CreateButton_OnClick);
    WhileEnabled(designButton->OnClick, [this](auto&...) { DesignButton_OnClick(); });
    OnStationUpdated();
    nameInput->minLength = ShortestName;
    nameInput->maxLength = LongestName;
    // An accented letter is typed as its plain form, as in a player's name, rather than dropped.
    nameInput->replaceDiacritics = true;
    nameInput->customRemovalRegex = NotInName;
    corpIcon->Set(CorporationDesignWindow::CurrentDesign);
    SecondTick();
}

void CorporationCreateView::OnStationUpdated() {
    GameEventBehaviour::OnStationUpdated();
    const int cost = CodexDefinition::instance->corpChipCost;
    costAmount->Set(ItemIds::Chips, cost, false);
    costText->SetText(DisplayFormat("{0:N0}", cost));
    createButton->SetSpends(Inventory(ItemIds::Chips, cost));
    createButton->SetEnabled(station && station->inventory.CountOf(ItemIds::Chips) >= cost);
}

void CorporationCreateView::SecondTick() {
    GameEventBehaviour::SecondTick();
    if (corpIcon->CurrentDesign() != CorporationDesignWindow::CurrentDesign) {
        corpIcon->Set(CorporationDesignWindow::CurrentDesign);
    }
}

void CorporationCreateView::DesignButton_OnClick() {
    if (const auto designer = GameWindowController::LoadAndOpenWindow<CorporationDesignWindow>()) {
        designer->Set(corpIcon->CurrentDesign());
    }
}

void CorporationCreateView::CreateButton_OnClick() {
    nameInput->SetText(UsernameUtils::CleanSpaces(nameInput->GetText()));
    if (!nameInput->Validate()) {
        return;
    }
    ClientManager::Send(CorporationCreateRequest{nameInput->GetText(), corpIcon->CurrentDesign()},
                        IfAlive(this, [](const auto&, const MessageDictionary&, const OptionalError& error) {
                            if (const ErrorText text = ErrorTextOf(error)) {
                                GenericPopup::OpenGenericError(*text);
                            }
                        }));
}

void CorporationCreateWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_Corp}");
    WhileEnabled(joiningCancel->OnClick, &CorporationCreateWindow::JoiningCancel_OnClick);
    OnStationUpdated();
}

void CorporationCreateWindow::OnStationUpdated() {
    GameEventWindow::OnStationUpdated();
    CheckCorpStatus();
}

void CorporationCreateWindow::OnCorporationUpdate() {
    GameEventWindow::OnCorporationUpdate();
    CheckCorpStatus();
}

void CorporationCreateWindow::CheckCorpStatus() {
    if (station && station->corporation && station->corporation->rank == MemberRank::Guest) {
        createContainer->SetActive(false);
        joinCointainer->SetActive(true);
        joiningIcon->Set(station->CorporationID());
        joiningName->Set(station->CorporationID());
    } else if (corporation) {
        Object().SetActive(false);
        GameWindowController::OpenCorporationInfo();
    } else {
        createContainer->SetActive(true);
        joinCointainer->SetActive(false);
    }
}

void CorporationCreateWindow::JoiningCancel_OnClick() {
    GenericPopup::OpenGenericConfirm("{T:Corp_CancelJoinConfirm}", [] { ClientManager::LeaveCorporation(); });
}

} // namespace Windows::Corporations

void GameWindowController::OpenCorporationCreateWindow() {
    LoadAndOpenWindow<Windows::Corporations::CorporationCreateWindow>();
}

} // namespace Com::Brenmoor::Talvane
