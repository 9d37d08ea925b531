/*
 * Fills the two windows that list a store's offers and opens them on request. Both look the store
 * up in StoreManager by its id, turn its categories into a list of pointers and hand that to the
 * scroll area, which builds the panels at once. Both refill whenever OnStoreUpdated fires while
 * they are enabled. They differ when the lookup finds nothing: StoreGroupWindow stays open with an
 * empty list, while XenoStoreWindow closes and so returns to the front page.
 */
#include "windows/economy/store/StoreGroupWindow.h"

#include "client/managers/StoreManager.h"
#include "model/economy/StoreGroup.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/store/StoreItemGroupPanel.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Store {
namespace {

/// The war depot also sells what corporations offer their members.
constexpr const char* WarGroup = "war";
constexpr const char* CorporationGroup = "corpstore";

// The pointers refer to elements of the group's own list, so the caller has to hold the group for
// as long as it uses them.
std::vector<const StoreGroup::StoreGroupCategory*> CategoriesOf(const StoreGroup& group) {
    std::vector<const StoreGroup::StoreGroupCategory*> categories;
    for (const StoreGroup::StoreGroupCategory& category : group.categorys) {
        categories.push_back(&category);
    }
    return categories;
}

void ShowFromTop(StoreItemGroupPanelScrollArea& list, ScrollingArea& scrollingArea,
                 const std::vector<const StoreGroup::StoreGroupCategory*>& categories) {
    list.Show(categories);
    scrollingArea.AlignContent();
    // A refill after a store update passes here too, so it also takes the player back to the top.
    scrollingArea.ScrollToPositionMulti(0, 0, false);
}

} // namespace

void StoreGroupWindow::Load(const std::string& groupID) {
    GroupID = groupID;
    SetTitle("{T:Title_StoreGroup" + groupID + "}");
    // Cleared before the lookup, so a missing store does not leave the previous store's offers
    // under the new title.
    itemPanelScrollArea->Clear(false);
    const Shared<StoreGroup> group = StoreManager::Get(groupID);
    if (!group) {
        return;
    }
    std::vector<const StoreGroup::StoreGroupCategory*> categories = CategoriesOf(*group);
    // Held in a variable of its own until the panels are built, since the copied pointers lead
    // into it. When it is missing, the war store is shown alone.
    const Shared<StoreGroup> corporationStore = groupID == WarGroup ? StoreManager::Get(CorporationGroup) : nullptr;
    if (corporationStore) {
        std::ranges::copy(CategoriesOf(*corporationStore), std::back_inserter(categories));
    }
    ShowFromTop(*itemPanelScrollArea, *scrollingArea, categories);
}

void StoreGroupWindow::Close() {
    GameEventWindow::Close();
    GameWindowController::OpenStoreWindow();
}

void StoreGroupWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(StoreManager::OnStoreUpdated, &StoreGroupWindow::OnStoreUpdated);
    Load(GroupID);
}

void XenoStoreWindow::Refresh() {
    SetTitle("{T:Title_StoreGroupxeno}");
    const Shared<StoreGroup> group = StoreManager::Get(GroupID);
    if (!group) {
        Close();
        return;
    }
    ShowFromTop(*itemPanelScrollArea, *scrollingArea, CategoriesOf(*group));
}

void XenoStoreWindow::Close() {
    GameEventWindow::Close();
    GameWindowController::OpenStoreWindow();
}

void XenoStoreWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(StoreManager::OnStoreUpdated, &XenoStoreWindow::Refresh);
    Refresh();
}

} // namespace Windows::Store

void GameWindowController::OpenStoreGroupWindow(const std::string& groupId) {
    FillAndOpenWindow<Windows::Store::StoreGroupWindow>([&](auto& window) { window.Load(groupId); });
}

void GameWindowController::OpenXenoStore() {
    LoadAndOpenWindow<Windows::Store::XenoStoreWindow>();
}

} // namespace Com::Brenmoor::Talvane
