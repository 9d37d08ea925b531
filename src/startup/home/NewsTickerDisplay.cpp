/*
 * Types the news lines one by one into a label and keeps the panel in free space on the screen. An
 * update first places the panel with KeepClear, then slides the container, and then types on or,
 * once the hold time is over, goes to the next line. `index` and `holdTime` decide which of these
 * happens, and NextLine resets both. A new list starts the cycle again, while a change of language
 * types the current line again.
 */
#include "startup/home/NewsTickerDisplay.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "client/managers/NewsTickerManager.h"
#include "engine/scene/Time.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/kit/Theme.h"
#include "ui/layout/ScreenCover.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

// Both count from when a line is complete.
constexpr float SecondsShown = 5;
constexpr float SecondsToNextLine = 20;

// The share of the remaining way covered per second: a frame of 0.02 seconds moves the container
// by 0.02 * 5 = 0.1 of it.
constexpr float SlideRate = 5;

constexpr float PanelGap = Kit::Theme::Step;

struct Span {
    float left;
    float right;

    float Width() const { return right - left; }
    float Middle() const { return (left + right) / 2; }
};

/// The widest stretch of `within` that none of the rectangles covers along the rows from `bottom` to `top`.
Span WidestGap(const std::vector<Rect>& covers, float bottom, float top, Span within) {
    std::vector<Span> taken;
    for (const Rect& cover : covers) {
        if (cover.min.y < top && cover.max.y > bottom) {
            taken.push_back({cover.min.x - PanelGap, cover.max.x + PanelGap});
        }
    }
    // Sorted by left edge, so that one pass is enough. Within 0 to 100, with 10 to 30 and 20 to 60
    // taken, the gaps are 0 to 10 and 60 to 100, and the second wins.
    std::ranges::sort(taken, {}, &Span::left);
    Span widest{within.left, within.left};
    float from = within.left;
    for (const Span& span : taken) {
        if (span.left - from > widest.Width()) {
            widest = {from, span.left};
        }
        // A span may end inside an earlier, longer one, so `from` must not step back.
        from = std::max(from, span.right);
    }
    if (within.right - from > widest.Width()) {
        widest = {from, within.right};
    }
    return widest;
}

} // namespace

void NewsTickerDisplay::OnCreate() {
    container->SetLocalPosition({0, hiddenHeight, 0});
}

void NewsTickerDisplay::OnEnable() {
    WhileEnabled(NewsTickerManager::OnNewsTickerUpdated, &NewsTickerDisplay::Restart);
    WhileEnabled(Translation::OnCurrentLanguageChanged, &NewsTickerDisplay::TypeAgain);
    Restart();
}

void NewsTickerDisplay::OnUpdate() {
    KeepClear();
    const float seconds = Time::UnscaledDelta();
    if (Strings::IsBlank(current) || NewsTickerManager::CurrentNewsTicker.empty()) {
        SlideTo(hiddenHeight, seconds);
        return;
    }
    // Time counts only once all bytes are typed: the line then stays until 5 seconds, and the next
    // begins at 20.
    if (index == current.size()) {
        holdTime += seconds;
    }
    SlideTo(holdTime <= SecondsShown ? 0 : hiddenHeight, seconds);
    if (holdTime >= SecondsToNextLine) {
        NextLine();
    } else {
        Type(seconds);
    }
}

void NewsTickerDisplay::Restart() {
    tickerIndex = 0;
    NextLine();
}

void NewsTickerDisplay::NextLine() {
    const std::vector<std::string>& lines = NewsTickerManager::CurrentNewsTicker;
    if (lines.empty()) {
        return;
    }
    tickerIndex = (tickerIndex + 1) % lines.size();
    // A line may be a translation tag: it is typed out in the language of the moment, never as markup.
    current = Translation::TranslateString(lines[tickerIndex]);
    index = 0;
    t = 0;
    holdTime = 0;
    label->SetText("");
}

void NewsTickerDisplay::TypeAgain() {
    const std::vector<std::string>& lines = NewsTickerManager::CurrentNewsTicker;
    if (tickerIndex < lines.size()) {
        current = Translation::TranslateString(lines[tickerIndex]);
        index = 0;
        label->SetText("");
    }
}

void NewsTickerDisplay::Type(float seconds) {
    t += seconds * typeSpeed;
    // At most one character a call, and the rest of `t` is dropped: at a speed of 4 each takes at
    // least 0.25 seconds. Utf8::Next moves `index` past a whole character, since a cut within its
    // bytes would leave invalid text.
    if (t >= 1 && index < current.size()) {
        t = 0;
        Utf8::Next(current, index);
        label->SetText(current.substr(0, index));
    }
}

void NewsTickerDisplay::SlideTo(float y, float seconds) {
    Vector3 position = container->LocalPosition();
    // Capped at 1, or a frame longer than 0.2 seconds would carry it past `y`.
    position.y = Lerp(position.y, y, std::min(seconds * SlideRate, 1.0F));
    container->SetLocalPosition(position);
}

void NewsTickerDisplay::KeepClear() {
    SceneObject* space = Object().Parent();
    const Ref<UiRect> self = Get<UiRect>();
    if (!space || !self || !panel || !space->Get<UiRect>()) {
        return;
    }
    // Where the template puts it, below the bar.
    if (!restOffset) {
        // Taken once, before the first move, as a later reading would include the ticker's own
        // shift.
        restOffset = self->AnchoredPosition();
    }
    // The resting place in the parent's coordinates: taking off the present offset and adding the
    // first one cancels earlier moves.
    const Vector2 rest = Vector2(Object().LocalPosition()) - self->AnchoredPosition() + *restOffset;
    const Rect screen = space->Get<UiRect>()->LocalRect();
    std::vector<Rect> covers;
    for (const std::vector<Ref<UiRect>>& shown : {ScreenCover::Shown(), ToastFreeArea::Shown()}) {
        for (const Ref<UiRect>& cover : shown) {
            // Its own panel must not count, or the ticker would dodge itself.
            if (cover.Get() != panel.Get()) {
                covers.push_back(LocalRectOf(*cover, *space));
            }
        }
    }
    const Vector2 widest = WidestPanel();
    const Span across{screen.min.x, screen.max.x};
    // Up in the bar of panels along the top, where the line covers nothing of the world, wherever it has room.
    std::optional<Rect> bar;
    for (const Rect& cover : covers) {
        if (cover.min.y >= rest.y - PanelGap && cover.max.x > screen.min.x && cover.min.x < screen.max.x) {
            bar = bar ? Rect{glm::min(bar->min, cover.min), glm::max(bar->max, cover.max)} : cover;
        }
    }
    if (bar) {
        const Span gap = WidestGap(covers, bar->min.y, bar->max.y, across);
        if (gap.Width() >= widest.x) {
            LimitLine(gap.Width());
            // `rest.y` is the panel's top, so half its height is added to the bar's centre: a bar
            // from 100 to 160 and a height of 40 give a panel from 110 to 150.
            self->SetAnchoredPosition(*restOffset +
                                      Vector2(gap.Middle() - rest.x, bar->Center().y + widest.y / 2 - rest.y));
            return;
        }
    }
    // Otherwise below the bar, in the middle of the screen unless a panel there, such as the open chat, would cut it.
    const float bottom = rest.y - widest.y;
    const Span middle{rest.x - widest.x / 2, rest.x + widest.x / 2};
    const Span room = WidestGap(covers, bottom, rest.y, across);
    const bool clear = room.left <= middle.left && room.right >= middle.right;
    LimitLine(clear ? widest.x : room.Width());
    self->SetAnchoredPosition(*restOffset + Vector2(clear ? 0 : room.Middle() - rest.x, 0));
}

Vector2 NewsTickerDisplay::WidestPanel() const {
    const UiRect& line = *label->Get<UiRect>();
    const float longest = longestLine.value_or(line.Hints(Axis::Horizontal).max.value_or(line.Width()));
    return {panel->Width() - line.Width() + longest + 2 * PanelGap, panel->Height()};
}

void NewsTickerDisplay::LimitLine(float width) {
    UiRect& line = *label->Get<UiRect>();
    SizeHints hints = line.Hints(Axis::Horizontal);
    if (!longestLine) {
        // Kept before the first limit is set, since the hint holds that limit from then on and no
        // longer the template's width.
        longestLine = hints.max.value_or(line.Width());
    }
    // A narrow room wraps the line rather than letting a panel cut it.
    const float limit = std::clamp(width - (panel->Width() - line.Width()) - 2 * PanelGap, 0.0F, *longestLine);
    if (hints.max != limit) {
        hints.max = limit;
        line.SetHints(Axis::Horizontal, hints);
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
