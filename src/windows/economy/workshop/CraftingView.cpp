/*
 * Runs the crafting page: the recipe list, the panel that starts a job and the display of a
 * running one. CraftingView::Refresh rebuilds the list on enabling and on station updates, and
 * hooks each row's OnClick to ItemClicked. A click on an unlocked row goes through Select to
 * WorkshopCraftView, which works out quality, cost and time and sends the request. The choice is
 * kept as an id in selected_id, so it survives a rebuild, and the scroll position is static, so it
 * also survives the view.
 */
#include "windows/economy/workshop/CraftingView.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {
namespace {

// Level indices run from 0 to 29, and a recipe with a higher one is not listed. Clear also uses
// this as the number of level headers to keep.
constexpr int WorkshopLevels = 30;
/// Rows kept hidden for the next refresh, which comes with every station update.
constexpr int PooledRows = 100;
constexpr std::array OfferedQualities{ItemQuality::Normal, ItemQuality::Good, ItemQuality::Excellent,
                                      ItemQuality::Masterpiece, ItemQuality::Legendary};

/// The level index that lists a recipe. The codex should give every recipe a module level; one without goes first.
int ListedLevel(const CraftingDefinition& recipe) {
    return recipe.requirement && recipe.requirement->module ? recipe.requirement->module->level : 0;
}

// One quality within reach is enough: a recipe counts as affordable when the station can pay for
// Normal, even if Legendary is too dear.
bool CanAffordInSomeQuality(const Station& station, const CraftingDefinition& recipe) {
    return std::ranges::any_of(OfferedQualities, [&](ItemQuality quality) {
        return station.inventory.Contains(CodexDefinition::GetCraftingCost(recipe, quality).items);
    });
}

Color Grey(float value, float alpha = 1) {
    return {value, value, value, alpha};
}

} // namespace

void WorkshopCraftingListItem::Set(Shared<CraftingDefinition> recipe) {
    definition = std::move(recipe);
    const Shared<ItemDefinition> made = CodexDefinition::GetItemDefinition(definition->_id);
    const std::optional<Requirements>& needs = definition->requirement;
    // Research is tested before the module level, so a recipe that lacks both is labelled as
    // locked by research.
    if (needs && !station->HasUnlocked(needs->research)) {
        labelText->SetText(StringExtensions::SetColorTag("{T:Workshop_ResearchLocked}", ColorPallet::Muted));
        item->Set(made, true);
        item->SetIconColor(Grey(1));
        IsAvailable = false;
    } else if (needs && !station->HasUnlocked(needs->module)) {
        labelText->SetText(StringExtensions::SetColorTag("{T:Workshop_LevelLocked}", ColorPallet::Muted));
        item->Set(made);
        item->SetIconColor(Grey(0.5F));
        IsAvailable = false;
    } else {
        const bool isAffordable = CanAffordInSomeQuality(*station, *definition);
        labelText->SetText(isAffordable
                               ? StringExtensions::SetColorTag("{T:Workshop_Available}", ColorPallet::FormAccepted)
                               : StringExtensions::SetColorTag("{T:Workshop_CantAfford}", ColorPallet::FormError));
        item->Set(made);
        item->SetIconColor(Grey(1));
        // Set even when the cost cannot be met, so the player can still select the recipe and see
        // what it needs.
        IsAvailable = true;
    }
    // Riggings and cells share their first word, which the row has no room for.
    // Cut after translating, since the codex gives names as tags.
    const std::string name = Translation::TranslateString(made->name);
    // The search has to follow the translation, as a blank in the tag would say nothing about the
    // name. For a power cell, "Large Ion Cell" becomes "Ion Cell"; a name without a blank is kept
    // whole.
    const std::size_t blank = name.find(' ');
    const bool isShortened = made->type == ItemType::Rigging || made->type == ItemType::PowerCell;
    nameText->SetText(isShortened && blank != std::string::npos ? name.substr(blank + 1) : name);
}

void WorkshopCraftingListItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(inputElement->OnClick, &WorkshopCraftingListItem::InputElement_OnClick);
}

void WorkshopCraftingListItem::InputElement_OnClick(InputElement&, InputItem&) {
    OnClick(*this);
}

void WorkshopCraftingBusy::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

// Without a job the old contents stay in place, which does not show because CraftingView::Refresh
// hides this container then.
void WorkshopCraftingBusy::OnStationUpdated() {
    if (station && station->production.crafting) {
        progressDisplay->Set(QueueType::Crafting);
        rewardedItem->Set(station->production.crafting->crafting_id, 1);
    }
}

Shared<ItemDefinition> WorkshopCraftView::BaseDefinition() const {
    return CodexDefinition::GetItemDefinition(craftingDefinition->_id);
}

Shared<ItemDefinition> WorkshopCraftView::CurrentDefinition() const {
    return CodexDefinition::GetQualityVarient(craftingDefinition->_id, selectedQuality);
}

Cost WorkshopCraftView::CurrentCost() const {
    return CodexDefinition::GetCraftingCost(*craftingDefinition, selectedQuality);
}

void WorkshopCraftView::Set(Shared<CraftingDefinition> recipe) {
    craftingDefinition = std::move(recipe);
    Reload();
}

// Brings the whole panel in line with the recipe, the quality and the station's inventory. It runs
// after each change to one of them, and with no recipe or station it hides the details and
// disables the button.
void WorkshopCraftView::Reload() {
    detailsContainer->SetActive(craftingDefinition && station);
    if (!craftingDefinition || !station) {
        craftButton->SetDisabled();
        return;
    }
    // The quality carries over from the recipe shown before. If the new item has no such variant,
    // it falls back to Normal, and this must happen before the cost and the target are read.
    if (!CurrentDefinition()) {
        selectedQuality = ItemQuality::Normal;
    }
    const Cost cost = CurrentCost();
    targetItem->Set(CurrentDefinition());
    costList->Load(cost.items);
    // The span itself: a second reading of the clock would take a second off it.
    durationLabel->SetText(DateTimeExtensions::TimerDisplayDayHour(cost.Duration()));
    increaseQualityIcon->SetColor(CanIncreaseQuality() ? Grey(1) : Grey(0.5F, 0.5F));
    decreaseQualityIcon->SetColor(CanDecreaseQuality() ? Grey(1) : Grey(0.5F, 0.5F));
    craftButton->SetSpends(cost.items);
    craftButton->SetEnabled(station->inventory.Contains(cost.items));
}

void WorkshopCraftView::TryIncreaseQuality() {
    if (CanIncreaseQuality()) {
        // Steps by one in the underlying value, so this relies on the qualities being numbered in
        // order without gaps.
        TrySetQuality(static_cast<ItemQuality>(ToUnderlying(selectedQuality) + 1));
    }
}

void WorkshopCraftView::TryDecreaseQuality() {
    if (CanDecreaseQuality()) {
        TrySetQuality(static_cast<ItemQuality>(ToUnderlying(selectedQuality) - 1));
    }
}

// A quality that the item lacks changes nothing, so the panel keeps its last valid choice.
void WorkshopCraftView::TrySetQuality(ItemQuality quality) {
    if (craftingDefinition && CodexDefinition::GetQualityVarient(craftingDefinition->_id, quality)) {
        selectedQuality = quality;
        Reload();
    }
}

void WorkshopCraftView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(craftButton->OnClick, &WorkshopCraftView::CraftButton_OnClick);
    WhileEnabled(increaseQualityButton->OnClick, [this](InputElement&, InputItem&) { TryIncreaseQuality(); });
    WhileEnabled(decreaseQualityButton->OnClick, [this](InputElement&, InputItem&) { TryDecreaseQuality(); });
    Reload();
}

void WorkshopCraftView::CraftButton_OnClick() {
    if (!craftingDefinition) {
        return;
    }
    // Disabled while the request is under way. The answer runs Reload after an error as well,
    // which sets the button again from what the inventory holds.
    craftButton->SetDisabled();
    ClientManager::CraftItem(craftingDefinition->_id, selectedQuality, IfEnabled(this, [this](const ErrorText& error) {
                                 if (error && !error->empty()) {
                                     GenericPopup::OpenGenericError(*error);
                                 }
                                 Reload();
                             }));
}

bool CraftingView::IsCraftingBusy() const {
    return station && station->production.crafting;
}

// Refresh also calls this to restore the choice, and passes false so that a station update during
// a job does not open the item's window. While a job runs the job display replaces the craft
// panel, so a player's click opens that window instead.
void CraftingView::Select(const std::string& id, bool isPlayerClick) {
    selected_id = id;
    craftView->Set(CodexDefinition::GetCraftingDefinition(id));
    if (IsCraftingBusy() && isPlayerClick) {
        GameWindowController::OpenSpecificItemInfo(id, false);
    }
}

void CraftingView::ItemClicked(WorkshopCraftingListItem& row) {
    if (row.IsAvailable) {
        SoundManager::ButtonClick(row.Object().Position());
        // The click sound is played for unlocked rows; a locked one leads to the popup with its
        // requirements and leaves the selection alone.
        Select(row.definition->_id, true);
    } else if (row.definition->requirement && !station->HasUnlocked(row.definition->requirement)) {
        GameWindowController::OpenRequirementsPopup(*row.definition->requirement);
    }
}

// Takes the handlers off before the rows go back to the pool, because Refresh adds one to every
// row it uses. Otherwise a row reused once would answer a single click twice. The rows are
// released before their sublists, while ForEach can still reach them.
void CraftingView::Clear() {
    seperatorList.ForEach([&](WorkshopCraftingSublist& sublist) {
        sublist.rows.ForEach(
            [&](WorkshopCraftingListItem& row) { row.OnClick.Remove(this, &CraftingView::ItemClicked); });
        sublist.rows.Clear(PooledRows);
    });
    seperatorList.Clear(WorkshopLevels);
}

void CraftingView::SaveScrollPosition() {
    savedScrollY = scrollingArea->ScrollPositionMulti().y;
}

void CraftingView::RestoreScrollPosition() {
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPositionMulti(0, savedScrollY, false);
}

void CraftingView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(busyContainer->progressDisplay->OnClickCollect, &CraftingView::BusyContainer_OnClickCollect);
    Refresh();
    // Comes after Refresh, since the saved position can be applied only once the list has its rows
    // again.
    RestoreScrollPosition();
}

void CraftingView::OnDisable() {
    GameEventBehaviour::OnDisable();
    // Must come before Clear, which empties the list that the position is read from.
    SaveScrollPosition();
    Clear();
}

// Rebuilds the list from nothing. Each level goes through all the recipes, so within a level they
// keep the order of the codex. With no station the list stays empty.
void CraftingView::Refresh() {
    Clear();
    if (!station) {
        return;
    }
    const auto& recipes = CodexDefinition::instance->craftingDefinitions;
    for (int level = 0; level < WorkshopLevels; ++level) {
        // Levels without recipes get no header.
        Ref<WorkshopCraftingSublist> sublist;
        for (const Shared<CraftingDefinition>& recipe : recipes) {
            if (ListedLevel(*recipe) != level) {
                continue;
            }
            if (!sublist) {
                sublist = seperatorList.Add();
                // Turns the index into the level that players see: index 4 gives
                // {T:Workshop_Level|a:5}. The doubled braces come out as the single ones of the
                // tag.
                sublist->titleText->SetText(Format("{{T:Workshop_Level|a:{0}}}", level + 1));
                sublist->Object().SetActive(true);
            }
            const Ref<WorkshopCraftingListItem> row = sublist->rows.Add();
            row->OnClick.Add(this, &CraftingView::ItemClicked);
            row->Set(recipe);
            row->Object().SetActive(true);
            // With nothing chosen yet, the first recipe listed is selected, which is the first of
            // the lowest level that has any. It may be a locked one.
            if (selected_id.empty()) {
                Select(recipe->_id, false);
            }
        }
    }
    scrollingArea->AlignContent();
    // The two containers get opposite states, so the job and the craft panel are never both
    // switched on.
    busyContainer->Object().SetActive(IsCraftingBusy());
    idleContainer->SetActive(!IsCraftingBusy());
    // Looks the recipe up again by its id and hands it to the craft panel, so the choice stays the
    // same through the rebuild.
    if (!selected_id.empty()) {
        Select(selected_id, false);
    }
}

void CraftingView::BusyContainer_OnClickCollect() {
    ClientManager::CollectCrafting(
        IfEnabled(this, [this](const ErrorText& error, const ClientManager::Rewards& rewards) {
            // Called before the outcome is examined, so the timer display learns of the answer
            // after a failure as well.
            busyContainer->progressDisplay->Answered();
            // A missing error and an empty one both mean success, and missing rewards open the
            // popup with an empty inventory.
            if (!error || error->empty()) {
                GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
            } else {
                GenericPopup::OpenGenericError(*error);
            }
        }));
}

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
