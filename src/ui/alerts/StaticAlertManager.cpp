/*
 * Polls the game's state once a second and turns it into banners and popups. Each text function
 * returns either a banner's text or nothing, and nothing hides the banner. Progress popups wait in
 * NotificationFlags until the important tutorials are complete and no window or popup is open.
 */
#include "ui/alerts/StaticAlertManager.h"

#include "client/managers/EventManager.h"
#include "client/managers/NewsManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "client/web/ApiClient.h"
#include "model/events/GoalEvent.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/FocusManager.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// For how long into a session an event that has ended is still announced.
constexpr TimeSpan EndedEventNotice = TimeSpan::FromMinutes(2);

using BannerText = std::optional<std::string>;

std::string TimeUntil(DateTime end) {
    return TimestampText::Get(TimestampText::DisplayMode::TimeUntilDayHour, end);
}

// A running event shows its remaining time. One that has ended, but whose store is still open, is
// announced only early in the session: at 90 seconds it shows, at three minutes it doesn't.
BannerText EventText() {
    if (EventManager::IsEventActiveAndRunning()) {
        return "{T:Home_EventActive}\n" + TimeUntil(EventManager::CurrentEvent()->endAt);
    }
    if (EventManager::IsEventActiveAndStoreOpen() && FocusManager::SessionDuration() < EndedEventNotice) {
        return "{T:Home_EventEnded}";
    }
    return std::nullopt;
}

BannerText NewsText() {
    if (!NotificationFlags::HasNewsAlert()) {
        return std::nullopt;
    }
    const std::string title = NewsManager::LatestNewsTitle();
    // Without a title of its own, the latest news falls back to a general line, so the banner
    // keeps its second line.
    return "{T:Home_LatestNews}\n" + (title.empty() ? "{T:Home_News}" : title);
}

BannerText SaleText() {
    if (!PurchaseInfoManager::IsSaleActive()) {
        return std::nullopt;
    }
    return "{T:Home_SaleActive}\n" + TimeUntil(PurchaseInfoManager::LastSaleEnds());
}

// A hidden banner keeps its old label, which is replaced before it is next of use.
void Show(StaticGameAlert& banner, const BannerText& text) {
    banner.Object().SetActive(text.has_value());
    if (text) {
        banner.label->SetText(*text);
    }
}

// Opens at most one popup per call. The exchange empties a flag as it reads it, so each entry
// opens once; a later flag is touched only if those before it were empty, and otherwise stays for
// another tick.
void OpenPendingPopup() {
    if (const auto drone = std::exchange(NotificationFlags::DroneLevelUp, {})) {
        GenericPopup::Open("{T:Title_DroneLevelUp}", drone->message, "{T:Button_OK}");
    } else if (const auto achievement = std::exchange(NotificationFlags::AchievementProgress, {})) {
        GameWindowController::OpenAchievementProgress(*achievement);
    } else if (const auto goal = std::exchange(NotificationFlags::DailyGoalProgress, {})) {
        GameWindowController::OpenDailyGoalProgress(*goal);
    }
}

} // namespace

bool StaticAlertManager::CanShowGenericPopup() {
    return WindowController::IsAllClear() && !GenericPopup::IsOpen();
}

void StaticAlertManager::OnEnable() {
    OnTap(newsAlert->Object(), GameWindowController::OpenLatestNews);
    OnTap(gameEventAlert->Object(), GameWindowController::OpenEventWindow);
    OnTap(saleAlert->Object(), GameWindowController::OpenPurchases);
    OnTap(*secureAlert, GameWindowController::OpenSettings);
    WhileEnabled(CoroutineSurrigate::TickEverySecond, &StaticAlertManager::UpdateMenus);
    // Fills the banners at once, rather than showing stale ones until the first tick.
    UpdateMenus();
}

void StaticAlertManager::OnTap(SceneObject& banner, void (*open)()) {
    WhileEnabled(banner.Get<InputElement>()->OnClick, open);
}

void StaticAlertManager::UpdateMenus() {
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    // The banners are updated even behind an open window; only the popups wait for a clear screen.
    UpdateBanners();
    if (TutorialBehaviour::ImportantTutorialsComplete() && CanShowGenericPopup()) {
        OpenPendingPopup();
    }
}

void StaticAlertManager::UpdateBanners() {
    const BannerText event = EventText();
    Show(*gameEventAlert, event);
    // A running or just ended event takes precedence, and the news banner stays hidden meanwhile.
    // The sale banner depends on neither.
    Show(*newsAlert, event ? std::nullopt : NewsText());
    Show(*saleAlert, SaleText());
    secureAlert->SetActive(!ApiClient::HasEmailConnection());
}

} // namespace Com::Brenmoor::Talvane
