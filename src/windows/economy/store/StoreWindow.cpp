/*
 * Runs the store's front page: it connects the three buttons that belong to the window itself and
 * keeps the sale banner current.
 */
#include "windows/economy/store/StoreWindow.h"

#include "client/managers/NotificationFlags.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Store {

void StoreWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(xenoButton->OnClick, [] { GameWindowController::OpenXenoStore(); });
    WhileEnabled(marketButton->OnClick, [] { GameWindowController::OpenMarket(false); });
    WhileEnabled(iapButton->OnClick, [] { GameWindowController::OpenPurchases(); });
    SetTitle("{T:Title_Store}");
    // Called directly so that the banner is right as soon as the page opens, without waiting for
    // the first tick.
    SecondTick();
}

void StoreWindow::SecondTick() {
    saleContainer->SetActive(PurchaseInfoManager::IsSaleActive());
    saleTimeStamp->SetText(
        TimestampText::Get(TimestampText::DisplayMode::TimeUntilDayHour, PurchaseInfoManager::LastSaleEnds()));
    // Repeated with every tick, so a promotion that turns up while the page is open is marked as
    // seen too.
    NotificationFlags::SalePromotionItemFlag.SetSeen();
}

} // namespace Windows::Store

void GameWindowController::OpenStoreWindow() {
    LoadAndOpenWindow<Windows::Store::StoreWindow>();
}

} // namespace Com::Brenmoor::Talvane
