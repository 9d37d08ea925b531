/*
 * Draws fractions by moving the bar's right anchor, with `ProgressBar::Show` recording what is on
 * screen.
 */
#include "ui/controls/ProgressBars.h"

#include "base/Numbers.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float GlidePerSecond = 4;
constexpr float ThinnestBar = 0.01F;

} // namespace

float ProgressBar::ClampedValue() const {
    // Written so that an owner's 0 / 0 shows an empty bar.
    return value > LeastShown ? std::min(value, 1.0F) : LeastShown;
}

void ProgressBar::Show(float fraction) {
    soft = fraction;
    UiRect& area = bar->Area();
    if (!Approximately(area.AnchorMax().x, fraction)) {
        area.SetAnchors({0, 0}, {fraction, 1});
    }
}

void ProgressBarUI::OnLateUpdate() {
    // Closes a share of the remaining gap, about 0.067 per frame at 60 frames a second, so the bar
    // slows as it nears its value. The clamp stops a long frame from overshooting.
    const float closed = softUpdate ? Clamp01(GlidePerSecond * Time::UnscaledDelta()) : 1;
    Show(Lerp(ClampedSoft(), ClampedValue(), closed));
}

void SpriteProgressBar::OnLateUpdate() {
    Show(ClampedValue());
    // Brings the track's width up to date before it is measured below.
    background->Area().Rebuild();
    bar->Object().SetActive(ClampedSoft() * background->Area().Width() >= ThinnestBar);
}

void StaggeredProgressBar::SetValue(int amount) {
    value = amount;
    Get<SpriteProgressBar>()->value = ToValue(amount);
}

float StaggeredProgressBar::ToValue(int amount) const {
    const double reached = levels.empty() ? 0 : std::max(amount, levels.front());
    for (std::size_t step = 1; step < levels.size(); ++step) {
        const double from = levels[step - 1];
        const double to = levels[step];
        if (reached <= to) {
            // With levels 0, 10 and 100, an amount of 55 misses half of step 2, giving (2 - 0.5) /
            // 2 = 0.75. The comparison also avoids dividing by zero between equal levels.
            const double missing = reached < to ? (to - reached) / (to - from) : 0;
            return static_cast<float>((static_cast<double>(step) - missing) / static_cast<double>(levels.size() - 1));
        }
    }
    return 1;
}

} // namespace Com::Brenmoor::Talvane
