/*
 * Suggests what the player could do next and opens the matching window when a suggestion is
 * tapped. Each station update rebuilds the rows from scratch. A tap travels from the row's button
 * to the row's event, through the list's own event, to the window, which picks the target by the
 * row's type.
 */
#include "windows/social/guide/GuideWindow.h"

#include "client/managers/NewsManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/input/InputElement.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/inventory/InventoryWindow.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/scores/ScoresWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {

void GuideItem::Set(GuideType value) {
    type = value;
    // The key is built from the enumerator's name: NextMission gives {T:Guide_NextMissionName}.
    // Renaming an enumerator therefore needs a new translation key.
    titleText->SetText("{T:Guide_" + EnumName(value) + "Name}");
}

void GuideItem::OnEnable() {
    WhileEnabled(viewButton->OnClick, [this] { OnClickView(*this); });
}

void GuideItemList::OnItemAdded(GuideItem& item) {
    // Keyed by the row's address, so a row that is added again replaces its subscription instead
    // of holding two.
    subscriptions.insert_or_assign(
        &item, ScopedSubscription(item.OnClickView.Add(this, [this](GuideItem& row) { OnClickView(row); })));
}

void GuideItemList::OnItemRemoved(GuideItem& item) {
    subscriptions.erase(&item);
}

std::vector<GuideType> GuideWindow::Suggestions() const {
    std::vector<GuideType> types;
    for (const Ref<GuideItem>& item : guideList->All()) {
        types.push_back(item->type);
    }
    return types;
}

void GuideWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Guide_Title}");
    WhileEnabled(guideList->OnClickView, &GuideWindow::GuideList_OnClickView);
    // Fills the list at once; otherwise it would wait for the next station update.
    OnStationUpdated();
}

void GuideWindow::OnStationUpdated() {
    guideList->Clear(false);
    if (!station) {
        return;
    }
    // The order of the calls is the priority, since a suggestion is dropped once three rows exist.
    // With a mission, news and crates all present, neither the corporation nor the achievements
    // row is added.
    const auto suggest = [&](bool applies, GuideType type) {
        if (applies && guideList->Count() < MostSuggestions) {
            const Ref<GuideItem> row = guideList->Create();
            row->Set(type);
            guideList->Add(row);
        }
    };
    suggest(static_cast<bool>(station->missions.Definition()), GuideType::NextMission);
    suggest(NewsManager::HasNews(), GuideType::ViewNews);
    suggest(HasCrates(), GuideType::OpenCrates);
    suggest(!corporation, GuideType::JoinCreateCorporation);
    // Applies without a condition, so a player with a station gets at least one row.
    suggest(true, GuideType::Achievements);
    BehaviourExtensions::SendAlignEventUpwards(guideList);
}

// Reads station without a check, so the caller must have one; OnStationUpdated returns early
// without it. A stock of 0 does not count, but the search goes on: one crate type at 0 and another
// at 2 gives true.
bool GuideWindow::HasCrates() {
    // An item that the codex does not know is no crate.
    return std::ranges::any_of(station->inventory, [](const auto& stock) {
        const auto item = CodexDefinition::instance->items.ValueOr(stock.first);
        return stock.second >= 1 && item && item->type == ItemType::Crate;
    });
}

void GuideWindow::GuideList_OnClickView(GuideItem& item) {
    switch (item.type) {
    case GuideType::JoinCreateCorporation:
        GameWindowController::OpenLeaderboard()->ViewCorporationScores();
        break;
    case GuideType::NextMission:
        GameWindowController::OpenMissions();
        break;
    case GuideType::BountyAvailable:
        GameWindowController::OpenBountys();
        break;
    case GuideType::ViewNews:
        GameWindowController::OpenNews()->ViewNews();
        break;
    case GuideType::OpenCrates:
        GameWindowController::OpenInventory()->ViewCrates();
        break;
    case GuideType::Achievements:
        GameWindowController::OpenNews()->ViewStats();
        break;
    }
}

} // namespace Windows

void GameWindowController::OpenGuide() {
    LoadAndOpenWindow<Windows::GuideWindow>();
}

} // namespace Com::Brenmoor::Talvane
