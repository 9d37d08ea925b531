/*
 * Asks the server what a ship is worth, counts that amount up on screen and sells the ship once
 * the player confirms. SetShip starts the request through Reload, and the sell button stays
 * disabled until OnValueResponse delivers a value. That response also restarts the count, which
 * OnUpdate then advances frame by frame.
 */
#include "windows/economy/ships/ScrapShipWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "engine/scene/Time.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/Easing.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {

void ScrapShipWindow::SetShip(int id) {
    ship_id = id;
    Reload();
}

void ScrapShipWindow::Reload() {
    if (!station->GetShip(ship_id)) {
        Close();
        return;
    }
    ShowLoaded(false);
    ClientManager::ScrapShipValue(ship_id, IfEnabled(this, &ScrapShipWindow::OnValueResponse));
}

void ScrapShipWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(sellButton->OnClick, &ScrapShipWindow::SellButton_OnClick);
}

void ScrapShipWindow::OnUpdate() {
    constexpr float CountUpRate = 3;
    // At a rate of 3 per second the count takes a third of a second; frames of 0.1 s give 0.3,
    // 0.6, 0.9 and then 1. Unscaled time keeps it independent of the game's time scale.
    shiftingAmount = Clamp01(shiftingAmount + CountUpRate * Time::UnscaledDelta());
    // Widened to double before multiplying, since a float cannot hold every whole number above
    // about 16.7 million.
    const double counted = double{Easing::EaseOut(shiftingAmount, EasingType::Sine)} * finalCount;
    warCreditCount->SetText(DisplayFormat("x{0:N0}", SaturatingCast(counted)));
}

void ScrapShipWindow::ShowLoaded(bool isLoaded) {
    loadingContainer->SetActive(!isLoaded);
    loadedContainer->SetActive(isLoaded);
    sellButton->SetEnabled(isLoaded);
}

void ScrapShipWindow::OnValueResponse(const ErrorText& error, const std::optional<Inventory>& value) {
    if (error) {
        GenericPopup::OpenGenericError(*error);
        // The loading state stays as it is, so nothing can be sold without a known value.
        return;
    }
    const Inventory worth = value.value_or(Inventory());
    // One currency is shown: warcredit if there is any, otherwise chips, even when the worth is
    // empty and the count is 0.
    const std::string currency = worth.CountOf("warcredit") != 0 ? "warcredit" : "chips";
    ShowLoaded(true);
    warCreditItem->Set(currency);
    warCreditCount->SetText("x0");
    finalCount = worth.CountOf(currency);
    // Starting again from 0 makes OnUpdate replay the count for the new amount.
    shiftingAmount = 0;
}

void ScrapShipWindow::SellButton_OnClick() {
    GenericPopup::OpenGenericConfirm("{T:ScrapShip_Confirm}", IfEnabled(this, &ScrapShipWindow::Sell));
}

void ScrapShipWindow::Sell() {
    // The ship may have gone while the confirmation was open.
    if (!station->GetShip(ship_id)) {
        Close();
        return;
    }
    ClientManager::ScrapShip(ship_id,
                             [window = Ref(this)](const ErrorText& error, const ClientManager::Rewards& rewards) {
                                 // The window may be closed or gone when the reply comes. An error
                                 // is then dropped, but the rewards of a completed sale are still
                                 // shown.
                                 const bool isOpen = window && window->IsActiveAndEnabled();
                                 if (error && isOpen) {
                                     GenericPopup::OpenGenericError(*error);
                                 } else if (!error) {
                                     // In this order, since closing would take the rewards above it along.
                                     if (isOpen) {
                                         window->Close();
                                     }
                                     GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
                                 }
                             });
}

} // namespace Windows

void GameWindowController::OpenScrapShip(int shipId) {
    FillAndOpenWindow<Windows::ScrapShipWindow>([&](auto& window) { window.SetShip(shipId); });
}

} // namespace Com::Brenmoor::Talvane
