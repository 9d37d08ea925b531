/*
 * Runs the tabbed corporation window and the controller calls that open it. A tab button leads to
 * its View method, which hands Open a screen value, a subtitle, the button and the page; Open then
 * sets the title, remembers the screen, highlights the button and swaps the page. The remembered
 * screen is static, so OnEnable can pick the same tab again in a later window. Updates close the
 * window once there is no corporation, and ticks refresh the pips.
 */
#include "windows/social/corporations/CorporationInfoWindow.h"

#include "client/managers/NotificationFlags.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Corporations {

void CorporationInfoWindow::ViewInfo() {
    Open(LastScreen::Info, "{T:Corp_TabInfo}", infoButton, infoView);
}

void CorporationInfoWindow::ViewMembers() {
    Open(LastScreen::Members, "{T:Corp_TabMembers}", membersButton, membersView);
}

void CorporationInfoWindow::ViewSectors() {
    Open(LastScreen::Sectors, "{T:Corp_TabBuildings}", sectorsButton, outpostsView);
}

void CorporationInfoWindow::ViewProjects() {
    Open(LastScreen::Projects, "{T:Corp_TabProjects}", projectsButton, projectsView);
}

void CorporationInfoWindow::ViewDiplomacy() {
    Open(LastScreen::Diplomacy, "{T:Corp_TabDiplomacy}", diplomacyButton, diplomacyView);
}

void CorporationInfoWindow::ViewFeed() {
    Open(LastScreen::Feed, "{T:Corp_TabFeed}", feedButton, feedView);
}

void CorporationInfoWindow::ViewBattles() {
    Open(LastScreen::Battles, "{T:Corp_TabBattles}", battleButton, battlesView);
}

void CorporationInfoWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(infoButton->OnClick, &CorporationInfoWindow::ViewInfo);
    WhileEnabled(membersButton->OnClick, &CorporationInfoWindow::ViewMembers);
    WhileEnabled(sectorsButton->OnClick, &CorporationInfoWindow::ViewSectors);
    WhileEnabled(projectsButton->OnClick, &CorporationInfoWindow::ViewProjects);
    WhileEnabled(diplomacyButton->OnClick, &CorporationInfoWindow::ViewDiplomacy);
    WhileEnabled(feedButton->OnClick, &CorporationInfoWindow::ViewFeed);
    WhileEnabled(battleButton->OnClick, &CorporationInfoWindow::ViewBattles);
    // Runs after the handlers are bound and goes through the same View methods as a click, so
    // title, highlight and page cannot disagree. Info is the default case, which covers
    // LastScreen::Info and a value without a case of its own.
    switch (lastScreen) {
    case LastScreen::Members:
        ViewMembers();
        break;
    case LastScreen::Sectors:
        ViewSectors();
        break;
    case LastScreen::Projects:
        ViewProjects();
        break;
    case LastScreen::Diplomacy:
        ViewDiplomacy();
        break;
    case LastScreen::Feed:
        ViewFeed();
        break;
    case LastScreen::Battles:
        ViewBattles();
        break;
    default:
        ViewInfo();
        break;
    }
    // Called by hand so that a window opened without a corporation closes at once and the pips are
    // right before the first tick.
    OnCorporationUpdate();
    SecondTick();
}

void CorporationInfoWindow::OnCorporationUpdate() {
    GameEventWindow::OnCorporationUpdate();
    if (!corporation) {
        Close();
    }
}

// The counts are copied, not bound, so a flag that changes shows up at the next tick. Info,
// Sectors and Battles get no count here.
void CorporationInfoWindow::SecondTick() {
    GameEventWindow::SecondTick();
    projectsButton->SetPipCount(NotificationFlags::CorporationProjectFlag.Count());
    diplomacyButton->SetPipCount(NotificationFlags::CorporationDiplomacyFlag.Count());
    membersButton->SetPipCount(NotificationFlags::CorporationMembersFlag.Count());
    feedButton->SetPipCount(NotificationFlags::FeedCorporationFlag.Count());
}

// The one place that writes lastScreen while the window is in use. A new tab must come through
// here, and needs a case in OnEnable to be restored.
void CorporationInfoWindow::Open(LastScreen screen, const char* subtitle, const Ref<UISubmenuButton>& button,
                                 const Ref<SceneObject>& page) {
    SetTitle("{T:Title_Corp}", subtitle);
    lastScreen = screen;
    Highlight(button);
    Swap(page);
}

// Shows one page and hides the others. A page missing from this list would never be switched, so a
// new one has to be added here and its button in Highlight.
void CorporationInfoWindow::Swap(const Ref<SceneObject>& view) {
    for (const Ref<SceneObject>& page :
         {infoView, membersView, outpostsView, diplomacyView, projectsView, feedView, battlesView}) {
        // Only a page whose state differs is touched: going from Info to Feed makes two SetActive
        // calls, and choosing Feed again makes none.
        if (page->IsActiveSelf() != (page == view)) {
            page->SetActive(page == view);
        }
    }
    // The content is aligned after the pages have changed, and the new page starts from position
    // 0, 0 instead of where the last one was scrolled to.
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPosition(0, 0, false);
}

void CorporationInfoWindow::Highlight(const Ref<UISubmenuButton>& button) {
    for (const Ref<UISubmenuButton>& tab :
         {infoButton, membersButton, sectorsButton, diplomacyButton, projectsButton, feedButton, battleButton}) {
        tab->SetHighlightOrEnabled(tab == button);
    }
}

} // namespace Windows::Corporations

Ref<Windows::Corporations::CorporationInfoWindow> GameWindowController::OpenCorporationInfoWindow() {
    return LoadAndOpenWindow<Windows::Corporations::CorporationInfoWindow>();
}

// Does nothing without a corporation, as the window would only close again. ViewDiplomacy also
// stores its tab, so the next plain opening returns to Diplomacy.
void GameWindowController::OpenCorporationDiplomacy() {
    if (CorporationManager::corporation) {
        if (const auto window = OpenCorporationInfoWindow()) {
            window->ViewDiplomacy();
        }
    }
}

void GameWindowController::OpenCorporationProjects() {
    if (CorporationManager::corporation) {
        if (const auto window = OpenCorporationInfoWindow()) {
            window->ViewProjects();
        }
    }
}

} // namespace Com::Brenmoor::Talvane
