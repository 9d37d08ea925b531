#include "ui/alerts/GameAlertManager.h"

#include "base/Culture.h"
#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Time.h"
#include "model/codex/CodexDefinition.h"
#include "platform/UrlOpener.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/ToastDock.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/kit/Theme.h"
#include "ui/layout/ScreenCover.h"
#include "ui/render/DGenericTween.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/windows/UIContainer.h"
#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float LifeSeconds = 4;
constexpr float TweenSeconds = 0.5F;
constexpr float AgeingWhileWaiting = 0.01F;
constexpr float GlidePerSecond = 3;
/// Where the column rests: below the top bar that the home screen and the maps show their resources on.
constexpr float TopBarClearance = 112;
/// Kept free between the column and a panel that it makes way for.
constexpr float PanelGap = Kit::Theme::Step;
/// How many stand on a dock at once; the others wait rather than climb into the middle of what is watched.
constexpr int DockedAtOnce = 3;

void Scale(SceneObject& toast, float scale) {
    // Its depth orders the taps, and stays as it is.
    toast.SetLocalScale({scale, scale, 1});
}

void Dismiss(SceneObject& toast) {
    // A tween waits for its object to be shown.
    if (!toast.IsActiveInHierarchy()) {
        toast.Destroy();
        return;
    }
    DGenericTween::DestroyAll(toast);
    const auto shrink = [&toast, from = toast.LocalScale().x](float progress) { Scale(toast, from * (1 - progress)); };
    DGenericTween::Create(toast, shrink, TweenSeconds, DGenericTween::Easing::EASEINSINE);
    toast.DestroyAfter(TweenSeconds);
}

/// The frames of the windows that are open, the frontmost last.
std::vector<Ref<UIContainer>> OpenFrames() {
    std::vector<Ref<UIContainer>> frames;
    for (const WindowLayer layer : EnumValues<WindowLayer>()) {
        const Ref<IWindow> window = WindowController::Get(layer);
        if (window && window->AttachedObject().IsActiveInHierarchy()) {
            if (const Ref<UIContainer> frame = window->AttachedObject().GetInChildren<UIContainer>()) {
                frames.push_back(frame);
            }
        }
    }
    return frames;
}

/// The frame of the window in front, if that has one.
Ref<UIContainer> FrontmostFrame() {
    for (const WindowLayer layer : EnumValues<WindowLayer>() | std::views::reverse) {
        const Ref<IWindow> window = WindowController::Get(layer);
        if (window && window->AttachedObject().IsActiveInHierarchy()) {
            if (const Ref<UIContainer> frame = window->AttachedObject().GetInChildren<UIContainer>()) {
                return frame;
            }
        }
    }
    return nullptr;
}

} // namespace

void GameAlertManager::OnCreate() {
    instance = this;
    // The launcher's verdict comes on a thread of its own.
    UrlOpener::SetFailureHandler([](const std::string& url) {
        Dispatcher::Post([url] {
            AddNotice("alert", Translation::TranslateString("{T:Toast_LinkFailed}", "a", TextTools::AsPlainText(url)));
        });
    });
}

void GameAlertManager::Add(const std::optional<std::string>& icon, std::string_view message, Action onClick) {
    if (StationManager::IsReadyForGameView()) {
        Show(icon, message, std::move(onClick));
    }
}

void GameAlertManager::AddNotice(const std::optional<std::string>& icon, std::string_view message) {
    Show(icon, message, {});
}

void GameAlertManager::Show(const std::optional<std::string>& icon, std::string_view message, Action onClick) {
    if (!instance) {
        return;
    }
    BasicGameAlert& alert = *CopyOf(*instance->basicPrefab, &instance->Object());
    alert.Set(message.substr(0, message.find_first_of("\r\n")), icon);
    alert.onClick = std::move(onClick);
    instance->Enqueue(alert);
}

void GameAlertManager::AddItemIcon(const std::optional<std::string>& icon, std::string_view message, Action onClick) {
    Add(icon, message, std::move(onClick));
}

void GameAlertManager::AddItemRewards(const Inventory& items) {
    for (const auto& [id, amount] : items) {
        const Shared<ItemDefinition> item = CodexDefinition::GetItemDefinition(id);
        AddItemIcon(item->icon, DisplayFormat("+{0:N0} {1}", amount, item->name));
    }
}

void GameAlertManager::Test() {
    Add(std::nullopt, "Test Alert");
}

void GameAlertManager::OnLateUpdate() {
    Age();
    std::ranges::sort(showing, {},
                      [](const Ref<BasicGameAlert>& alert) { return std::pair(-alert->priority, alert->id); });
    if (showing.empty()) {
        shownAtOnce = maxDisplay;
        return;
    }
    UiRect& first = *showing.front()->Get<UiRect>();
    first.Rebuild();
    // Those with a negative priority sort last, so the ones that show lie at the top.
    const auto column = std::ranges::count_if(showing | std::views::take(maxDisplay),
                                              [](const Ref<BasicGameAlert>& alert) { return alert->priority >= 0; });
    const bool windowInFront = static_cast<bool>(FrontmostFrame());
    if (const std::optional<Rect> dock = windowInFront ? std::nullopt : Dock()) {
        // From the dock upwards, the first nearest to it.
        const Band band{dock->min.x, dock->max.x};
        const float top = Get<UiRect>()->LocalRect().max.y - dock->max.y - PanelGap - first.Height();
        shownAtOnce = std::min(maxDisplay, DockedAtOnce);
        for (int position = 0; position < std::ssize(showing); ++position) {
            Place(*showing[position], position, top, band, true);
        }
        return;
    }
    const Band band = FreeBand();
    // A window in front hides the ticker, but not what a screen keeps along its top, such as the battle's header.
    const ColumnPlace place = PlaceColumn(first.Height(), static_cast<int>(column), BelowPanelsAbove(band));
    const float top = place.top;
    shownAtOnce = place.room;
    for (int position = 0; position < std::ssize(showing); ++position) {
        Place(*showing[position], position, top, band, false);
    }
}

std::optional<Rect> GameAlertManager::Dock() const {
    const Rect column = Get<UiRect>()->LocalRect();
    for (const Ref<UiRect>& dock : ToastDock::Shown()) {
        const Rect area = LocalRectOf(*dock, Object());
        const Band band{std::max(area.min.x, column.min.x), std::min(area.max.x, column.max.x)};
        if (band.right > band.left) {
            return Rect{{band.left, area.min.y}, {band.right, area.max.y}};
        }
    }
    return std::nullopt;
}

void GameAlertManager::Enqueue(BasicGameAlert& alert) {
    // One that shows already keeps its place and its life.
    if (std::ranges::find(showing, &alert) != showing.end()) {
        return;
    }
    alert.life = LifeSeconds;
    alert.id = alertId++;
    showing.emplace_back(alert);
    SceneObject& toast = alert.Object();
    DGenericTween::Create(
        toast, [&toast](float progress) { Scale(toast, progress); }, TweenSeconds, DGenericTween::Easing::EASEOUTSINE);
}

void GameAlertManager::Age() {
    for (auto position = std::ssize(showing) - 1; position >= 0; --position) {
        BasicGameAlert& alert = *showing[position];
        alert.life -= Time::UnscaledDelta() * (position < shownAtOnce ? 1 : AgeingWhileWaiting);
        if (alert.life <= 0) {
            showing.erase(showing.begin() + position);
            Dismiss(alert.Object());
        }
    }
}

void GameAlertManager::Place(BasicGameAlert& alert, int position, float top, Band band, bool upwards) const {
    SceneObject& toast = alert.Object();
    const bool wasShown = toast.IsActiveSelf();
    toast.SetActive(position < shownAtOnce && alert.priority >= 0);
    UiRect& area = *alert.Get<UiRect>();
    // As wide as the template allows, but no wider than the band; a long message shrinks, or is cut, to fit.
    const SizeHints& widths = basicPrefab->Get<UiRect>()->Hints(Axis::Horizontal);
    const float room = band.right - band.left;
    SizeHints hints = area.Hints(Axis::Horizontal);
    hints.min = std::min(widths.min.value_or(0), room);
    hints.max = std::min(widths.max.value_or(room), room);
    area.SetHints(Axis::Horizontal, hints);
    area.Rebuild();
    // It glides up into a freed place, but makes room for a newcomer at once. One that waited appears in its place,
    // rather than gliding up from below over what the column keeps clear.
    const float target = -top - static_cast<float>(upwards ? -position : position) * area.Height();
    const float glide = wasShown ? std::min(1.0F, GlidePerSecond * Time::UnscaledDelta()) : 1;
    const float y = Lerp(area.AnchoredPosition().y, target, glide);
    const float middle = Get<UiRect>()->LocalRect().Center().x;
    area.SetAnchoredPosition(
        {(band.left + band.right) / 2 - middle, upwards ? std::max(y, target) : std::min(y, target)});
}

GameAlertManager::Band GameAlertManager::FreeBand() const {
    const Rect column = Get<UiRect>()->LocalRect();
    Band band{column.min.x, column.max.x};
    for (const Ref<UiRect>& panel : ToastFreeArea::Shown()) {
        const Rect area = LocalRectOf(*panel, Object());
        // One that reaches down past the middle stands beside the column, as a drawer does; the others lie above it.
        if (area.min.y > column.Center().y || area.max.x <= column.min.x || area.min.x >= column.max.x) {
            continue;
        }
        if (area.Center().x < column.Center().x) {
            band.left = std::max(band.left, area.max.x + PanelGap);
        } else {
            band.right = std::min(band.right, area.min.x - PanelGap);
        }
    }
    band.right = std::max(band.right, band.left);
    return band;
}

float GameAlertManager::BelowPanelsAbove(Band band) const {
    const Rect column = Get<UiRect>()->LocalRect();
    // What a window lies over is out of sight, such as the home screen's bar behind a full window; and so is what
    // covers a world view, as the ticker does, once a window stands in front of that view.
    const std::vector<Ref<UIContainer>> frames = OpenFrames();
    std::vector<Rect> windows;
    for (const Ref<UIContainer>& frame : frames) {
        for (const Ref<UiRect>& part : {frame->headerBackground, frame->containerBackground}) {
            if (part) {
                windows.push_back(LocalRectOf(*part, Object()));
            }
        }
    }
    float below = 0;
    for (const Ref<UiRect>& panel : ToastFreeArea::Shown()) {
        const Rect area = LocalRectOf(*panel, Object());
        if ((!frames.empty() && panel->Object().Get<ScreenCover>()) ||
            std::ranges::any_of(windows, [&area](const Rect& window) { return window.Overlaps(area); })) {
            continue;
        }
        // A ticker that has slid up off the screen, or one beside the band, leaves the column where it is.
        if (area.min.y > column.Center().y && area.min.y < column.max.y && area.max.x > band.left &&
            area.min.x < band.right) {
            below = std::max(below, column.max.y - area.min.y + PanelGap);
        }
    }
    return below;
}

GameAlertManager::ColumnPlace GameAlertManager::PlaceColumn(float toastHeight, int column, float above) const {
    const float clearance = std::max(TopBarClearance, above);
    const Ref<UIContainer> frame = FrontmostFrame();
    if (!frame) {
        return {clearance, maxDisplay};
    }
    const UiRect& title = *frame->headerBackground;
    const UiRect& header = frame->ShowSubmenu() ? *frame->menuBackground : title;
    const SceneObject& self = Object();
    const float columnTop = Get<UiRect>()->LocalRect().max.y;
    const float roomAboveTitle = columnTop - self.WorldToLocal(title.WorldCorners()[2]).y;
    const float height = toastHeight * static_cast<float>(std::max(column, 1));
    if (roomAboveTitle - clearance >= height) {
        return {clearance, maxDisplay};
    }
    // The window in front hides the bar, or is what the player looks at now; its text matters more.
    const float free = roomAboveTitle - above;
    if (free >= height) {
        return {above, maxDisplay};
    }
    // A window that leaves room above its title, as a popup does, shows its first lines right above its header: there
    // as many as fit show, and the others wait their turn.
    if (free >= toastHeight) {
        return {above, std::min(maxDisplay, static_cast<int>(free / toastHeight))};
    }
    // Over the window's content, which goes on beneath, rather than over its name and its tabs.
    return {std::max(above, columnTop - self.WorldToLocal(header.WorldCorners()[0]).y), maxDisplay};
}

} // namespace Com::Brenmoor::Talvane
