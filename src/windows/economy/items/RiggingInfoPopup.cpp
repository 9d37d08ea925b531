/*
 * Shows the figures of one item, read from its cell or its rigging definition, and opens the scrap
 * popup for it on request. Set fills everything and must come before a scrap click, which uses the
 * stored item. The bonus rows are rebuilt on each Set and dropped on disable.
 */
#include "windows/economy/items/RiggingInfoPopup.h"

#include "base/Culture.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/RiggingDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

void RiggingInfoPopup::Set(const Shared<ItemDefinition>& shownItem, bool showScrapping) {
    item = shownItem;
    const bool isCell = item->IsCell();
    SetTitle(isCell ? "{T:Title_Cell}" : "{T:Title_Rigging}", "{T:Title_Info}");
    const Shared<RiggingDefinition> figures = isCell ? item->Cell() : item->Rigging();
    // An item without these figures has nothing to show, so the window closes before any figure is
    // read.
    if (!figures) {
        Close();
        return;
    }
    itemIcon->Set(item);
    // Doubled braces come out single, so a durability of 50 gives {T:ItemInfo_Durability|a:50}.
    durabilityText->SetText(DisplayFormat("{{T:ItemInfo_Durability|a:{0:N0}}}", figures->durability));
    categoryText->SetText("{T:ItemInfo_Class} " + TranslationConsts::ShipCategory(figures->category));
    descriptionText->SetText(item->description);

    // The list is made from its template once and then reused, so later calls only refill it.
    if (!madeStatsList) {
        statsList = UITemplateList<StatsListItem>(statsItem);
        madeStatsList = true;
    }
    statsList.Clear();
    for (const std::string& line : StatsList::GetStats(figures->passiveBonuses)) {
        const Ref<StatsListItem> row = statsList.Add();
        row->Set("", line);
        row->Object().SetActive(true);
    }
    scrapContainer->SetActive(showScrapping);
}

void RiggingInfoPopup::OnEnable() {
    Window::OnEnable();
    WhileEnabled(scrapButton->OnClick, &RiggingInfoPopup::ScrapButton_OnClick);
}

void RiggingInfoPopup::OnDisable() {
    Window::OnDisable();
    statsList.Clear();
}

void RiggingInfoPopup::ScrapButton_OnClick() {
    GameWindowController::OpenScrapItem(item->_id);
}

} // namespace Windows::Items

void GameWindowController::OpenRiggingInfo(const std::string& itemId, bool allowInteraction) {
    FillAndOpenWindow<Windows::Items::RiggingInfoPopup>(
        [&](auto& popup) { popup.Set(CodexDefinition::GetItemDefinition(itemId), allowInteraction); });
}

} // namespace Com::Brenmoor::Talvane
