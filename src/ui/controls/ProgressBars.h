#pragma once

// Fractions drawn as bars. All of them work on both surfaces.

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class Picture;

/// Fills part of a track, and always a sliver of it. The owner writes `value`, and the bar follows before it is drawn.
class ProgressBar : public Component {
public:
    static constexpr float LeastShown = 0.02F;

    float value = 0;

    Ref<Picture> background;
    /// Stretched inside the background.
    Ref<Picture> bar;

    float ClampedValue() const;
    /// The fraction that is shown now.
    float ClampedSoft() const { return soft; }

protected:
    void OnEnable() override { Show(ClampedValue()); }

    void Show(float fraction);

private:
    float soft = LeastShown;
};

/// Glides towards its value.
class ProgressBarUI final : public ProgressBar {
public:
    bool softUpdate = true;

private:
    void OnLateUpdate() override;
};

/// Shows its value at once, and nothing where that would be too thin to draw.
class SpriteProgressBar final : public ProgressBar {
    void OnLateUpdate() override;
};

/// Drives the `SpriteProgressBar` beside it from an amount, giving each step between two levels an equal share.
class StaggeredProgressBar final : public Component {
public:
    /// The thresholds, ascending. The bar follows when the value is next set.
    void Set(std::vector<int> thresholds) { levels = std::move(thresholds); }

    int Value() const { return value; }
    void SetValue(int amount);

    /// With fewer than two levels the bar is always full.
    float ToValue(int amount) const;

private:
    std::vector<int> levels;
    int value = 0;
};

} // namespace Com::Brenmoor::Talvane
