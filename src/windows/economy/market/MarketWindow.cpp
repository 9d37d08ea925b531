/*
 * Opens the market, loads its prices and routes the tabs to one shared resource view. OnEnable
 * shows the loader and asks MarketManager for the market; OnMarketUpdate then swaps in the content
 * and replays the remembered tab through its click handler, which ends in Select. The reload flag
 * and the chosen resource are static, so they outlast the window.
 */
#include "windows/economy/market/MarketWindow.h"

#include "client/managers/MarketManager.h"
#include "model/codex/ItemIds.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/market/MarketResourceView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {

void MarketWindow::OreButton_OnClick() {
    Select(oreButton, ItemIds::Ore);
}

void MarketWindow::PyriteButton_OnClick() {
    Select(pyriteButton, ItemIds::Pyrite);
}

void MarketWindow::HeliumButton_OnClick() {
    Select(heliumButton, ItemIds::Helium3);
}

void MarketWindow::OnClickClose() {
    Close();
    GameWindowController::OpenStoreWindow();
}

void MarketWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_Market}");
    WhileEnabled(oreButton->OnClick, &MarketWindow::OreButton_OnClick);
    WhileEnabled(pyriteButton->OnClick, &MarketWindow::PyriteButton_OnClick);
    WhileEnabled(heliumButton->OnClick, &MarketWindow::HeliumButton_OnClick);
    loader->SetActive(true);
    content->Object().SetActive(false);
    MarketManager::Load(IfEnabled(this, &MarketWindow::OnMarketUpdate), forceReload);
}

void MarketWindow::OnMarketUpdate(const Shared<MarketInfo>& info) {
    // A failed load leaves the loader up.
    if (!info) {
        return;
    }
    marketInfo = info;
    // Cleared only on success, so that the opening after a failed load still forces one.
    forceReload = false;
    loader->SetActive(false);
    content->Object().SetActive(true);
    if (selectedId == ItemIds::Helium3) {
        HeliumButton_OnClick();
    } else if (selectedId == ItemIds::Pyrite) {
        PyriteButton_OnClick();
    } else {
        OreButton_OnClick();
    }
}

void MarketWindow::Select(const Ref<UISubmenuButton>& tab, const char* resourceId) {
    for (const Ref<UISubmenuButton>& each : {oreButton, pyriteButton, heliumButton}) {
        each->SetHighlightOrEnabled(each == tab);
    }
    selectedId = resourceId;
    // A tab tapped while loading is only highlighted and remembered; OnMarketUpdate loads it
    // later.
    if (marketInfo) {
        content->Load(marketInfo, resourceId);
    }
}

} // namespace Windows

Ref<Windows::MarketWindow> GameWindowController::OpenMarket(bool forceLoad) {
    // Combined with the old value, so that opening without force cannot cancel a reload still due.
    Windows::MarketWindow::forceReload = Windows::MarketWindow::forceReload || forceLoad;
    return LoadAndOpenWindow<Windows::MarketWindow>();
}

} // namespace Com::Brenmoor::Talvane
