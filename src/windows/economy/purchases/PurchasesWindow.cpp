/*
 * Lists the purchasable packs by price and swaps the list for a loader while offers load. Reload
 * rebuilds the whole list, both on opening and whenever the offers are reloaded, and OnUpdate
 * polls the loading state.
 */
#include "windows/economy/purchases/PurchasesWindow.h"

#include "client/managers/NotificationFlags.h"
#include "client/purchases/IAPManager.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/purchases/PurchasePanelScrollArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Purchases {
namespace {

double PriceOf(const PurchaseItemDefinition& pack) {
    const IStore* store = IAPManager::Get();
    const std::optional<IAPProductInfo> product = store != nullptr ? store->GetInfo(pack._id) : std::nullopt;
    // A pack without store information counts as 0 and sorts to the front.
    return product ? product->price : 0;
}

} // namespace

void PurchasesWindow::Reload() {
    // Add only appends, so the old panels have to go first.
    scrollArea->Clear();
    std::vector<PurchaseInfoManager::Offer> packs = PurchaseInfoManager::PurchasableItems();
    // The sort is stable, so packs of equal price, or all of them when there is no store, keep
    // their given order.
    std::ranges::stable_sort(packs, {}, [](const PurchaseInfoManager::Offer& pack) { return PriceOf(*pack); });
    scrollArea->Add(packs);
    NotificationFlags::SaleItemFlag.SetSeen();
}

void PurchasesWindow::Close() {
    Window::Close();
    GameWindowController::OpenStoreWindow();
}

void PurchasesWindow::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_IAPS}");
    WhileEnabled(PurchaseInfoManager::OnReload, &PurchasesWindow::Reload);
    // An empty optional differs from both true and false, so the first update after opening always
    // sets the loader and the list.
    wasLoading.reset();
    Reload();
}

void PurchasesWindow::OnUpdate() {
    const bool isLoading = PurchaseInfoManager::IsLoading();
    if (wasLoading != isLoading) {
        wasLoading = isLoading;
        loader->SetActive(isLoading);
        scrollArea->Object().SetActive(!isLoading);
    }
}

} // namespace Windows::Purchases

void GameWindowController::OpenPurchases() {
    LoadAndOpenWindow<Windows::Purchases::PurchasesWindow>();
}

} // namespace Com::Brenmoor::Talvane
