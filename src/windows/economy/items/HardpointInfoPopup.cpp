/*
 * Fills the popup of a weapon or fitting from its codex definition and switches one stats list
 * between three tabs. OpenHardpointInfo looks the item up and passes it to Set, which picks the
 * first tab; later clicks on the tabs go through the same View methods. Each View method changes
 * CurrentlyViewing only if its tab has content, then calls ResetMenu, which redraws the tabs and
 * the rows from that field. The scrap and fighter buttons work from the stored item.
 */
#include "windows/economy/items/HardpointInfoPopup.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/items/ItemInfoArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {
namespace {

/// The families whose items launch small ships of their own.
bool LaunchesShips(const ItemDefinition& item) {
    const std::string family = item.BaseID();
    return family == "fighterbay" || family == "repd";
}

// An empty tab is disabled even when it is the current one, so the content check has to come
// first.
void ShowTab(UISubmenuButton& tab, bool hasContent, bool isShown) {
    if (!hasContent) {
        tab.SetDisabled();
    } else {
        tab.SetHighlightOrEnabled(isShown);
    }
}

} // namespace

void HardpointInfoPopup::Set(const Shared<ItemDefinition>& shownItem, bool interactive) {
    item = shownItem;
    // The View methods and ResetMenu dereference the definition, so it has to be set before them,
    // and the item must have a hardpoint.
    definition = item->Hardpoint();
    info->Set(item);
    // The doubled braces come out as single ones, so a cpu of 40 gives {T:ItemInfo_Cpu|a:40}, a
    // text key with its argument.
    cpuText->SetText(DisplayFormat("{{T:ItemInfo_Cpu|a:{0:N0}}}", definition->cpu));
    // The last that applies wins: the automatic attack, else the passive bonuses, else the ability.
    ViewAbility();
    // For an item with passive bonuses and an automatic attack but no ability, ViewAbility does
    // nothing, this call draws the bonuses and the next one replaces them with the attack.
    ViewPassive();
    ViewActive();
    scrapArea->SetActive(interactive);
    figherStatsButton->Object().SetActive(LaunchesShips(*item));
}

void HardpointInfoPopup::ViewPassive() {
    if (!definition->passiveBonuses.empty()) {
        CurrentlyViewing = Viewing::Passive;
        ResetMenu();
    }
}

// Active here means the automatic attack; definition->activeAttack belongs to ViewAbility.
void HardpointInfoPopup::ViewActive() {
    if (definition->autoAttack) {
        CurrentlyViewing = Viewing::AutoAttack;
        ResetMenu();
    }
}

void HardpointInfoPopup::ViewAbility() {
    if (definition->activeAttack) {
        CurrentlyViewing = Viewing::ActiveAttack;
        ResetMenu();
    }
}

void HardpointInfoPopup::ResetMenu() {
    ShowTab(*passiveButton, !definition->passiveBonuses.empty(), CurrentlyViewing == Viewing::Passive);
    ShowTab(*activeButton, definition->autoAttack.has_value(), CurrentlyViewing == Viewing::AutoAttack);
    ShowTab(*abilityButton, definition->activeAttack.has_value(), CurrentlyViewing == Viewing::ActiveAttack);

    // The list is made from the statsItem template once and then reused by later tab changes.
    if (!madeStatsList) {
        statsList = UITemplateList<StatsListItem>(statsItem);
        madeStatsList = true;
    }
    // Set can come here up to three times in a row, so the rows of the tab drawn before have to go
    // first.
    statsList.Clear();
    std::vector<std::string> lines;
    switch (CurrentlyViewing) {
    case Viewing::Passive:
        lines = StatsList::GetStats(definition->passiveBonuses);
        break;
    case Viewing::AutoAttack:
        if (definition->autoAttack) {
            lines = StatsList::GetStats(*definition->autoAttack);
        }
        break;
    case Viewing::ActiveAttack:
        if (definition->activeAttack) {
            lines = StatsList::GetStats(*definition->activeAttack);
        }
        break;
    }
    for (const std::string& line : lines) {
        const Ref<StatsListItem> row = statsList.Add();
        row->Set("", line);
        row->Object().SetActive(true);
    }
}

void HardpointInfoPopup::ScrapButton_OnClick() {
    GameWindowController::OpenScrapItem(item->_id);
}

void HardpointInfoPopup::FigherStatsButton_OnClick() {
    // The inspector opens from the reply; a reply without a ship leaves the popup as it is.
    ClientManager::GetFighterStatsRequest(item->_id, IfEnabled(this, [](const Shared<Ship>& ship) {
                                              if (ship) {
                                                  GameWindowController::OpenShipInspector(ship);
                                              }
                                          }));
}

void HardpointInfoPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_HardpointInfo}");
    WhileEnabled(passiveButton->OnClick, &HardpointInfoPopup::PassiveButton_OnClick);
    WhileEnabled(activeButton->OnClick, &HardpointInfoPopup::ActiveButton_OnClick);
    WhileEnabled(abilityButton->OnClick, &HardpointInfoPopup::AbilityButton_OnClick);
    WhileEnabled(scrapButton->OnClick, &HardpointInfoPopup::ScrapButton_OnClick);
    WhileEnabled(figherStatsButton->OnClick, &HardpointInfoPopup::FigherStatsButton_OnClick);
}

} // namespace Windows::Items

void GameWindowController::OpenHardpointInfo(const std::string& itemId, bool interactive) {
    FillAndOpenWindow<Windows::Items::HardpointInfoPopup>(
        [&](auto& popup) { popup.Set(CodexDefinition::GetItemDefinition(itemId), interactive); });
}

} // namespace Com::Brenmoor::Talvane
