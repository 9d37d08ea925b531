/*
 * Shows a plain item and, for four ids, a button that leads to more of it. Set asks CanGetMore
 * whether to show the button, and GetMoreButton_OnClick sends credits to the purchases and the
 * resources to their part of the market. The ids in those two places have to agree.
 */
#include "windows/economy/items/ItemInfoPopup.h"

#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/items/ItemInfoArea.h"
#include "windows/economy/market/MarketWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {
namespace {

bool CanGetMore(const std::string& id) {
    return id == ItemIds::Credits || id == ItemIds::Ore || id == ItemIds::Pyrite || id == ItemIds::Helium3;
}

} // namespace

void ItemInfoPopup::Set(const Shared<ItemDefinition>& shownItem) {
    item = shownItem;
    info->Set(item);
    getMoreButton->Object().SetActive(CanGetMore(item->_id));
}

void ItemInfoPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_Item}");
    WhileEnabled(getMoreButton->OnClick, &ItemInfoPopup::GetMoreButton_OnClick);
}

void ItemInfoPopup::GetMoreButton_OnClick() {
    // A copy, so that nothing after Close reads the popup's item.
    const std::string id = item->_id;
    Close();
    if (id == ItemIds::Credits) {
        GameWindowController::OpenPurchases();
        return;
    }
    const Ref<MarketWindow> market = GameWindowController::OpenMarket(false);
    if (!market) {
        return;
    }
    if (id == ItemIds::Ore) {
        market->OreButton_OnClick();
    } else if (id == ItemIds::Helium3) {
        market->HeliumButton_OnClick();
    } else {
        // Pyrite is what remains, because Set hides the button for ids outside CanGetMore. An id
        // added there without a branch here would end up at pyrite.
        market->PyriteButton_OnClick();
    }
}

} // namespace Windows::Items

void GameWindowController::OpenItemInfo(const std::string& itemId) {
    FillAndOpenWindow<Windows::Items::ItemInfoPopup>(
        [&](auto& popup) { popup.Set(CodexDefinition::GetItemDefinition(itemId)); });
}

} // namespace Com::Brenmoor::Talvane
