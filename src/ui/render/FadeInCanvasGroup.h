#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the canvas group of its object invisible while a frame's updates fill it, and shows it whole after them.
class FadeInCanvasGroup : public Component {
public:
    /// In seconds, as the lists ask for them. The group appears at once whatever they are.
    float Duration = 0.5F;
    float Delay = 0;

    void FadeIn(float duration, float delay);
    void Restart();

protected:
    void OnEnable() override { Restart(); }
    void OnLateUpdate() override;

private:
    bool isWaiting = false;
};

} // namespace Com::Brenmoor::Talvane
