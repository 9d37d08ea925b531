#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

/// One animation of an object. Every frame it hands its eased progress to a callback, and it removes itself after
/// reporting the end. It runs on game time, and waits while its object is hidden.
class DGenericTween : public Component {
public:
    /// EASEINBACK is EASEOUTBACK upside down: it runs from 1 to 0. The two sine curves are the same.
    enum class Easing { LINEAR, EASEOUTBACK, EASEINBACK, EASEOUTSINE, EASEINSINE };

    using OnProgress = std::function<void(float progress)>;

    /// Reports the start value at once.
    static DGenericTween& Create(SceneObject& object, OnProgress callback, float duration = 1,
                                 Easing easing = Easing::EASEOUTBACK);
    /// Ends the tweens of this object, but not its children's, without a last callback.
    static void DestroyAll(SceneObject& object);

    /// Seconds since the start; a negative time delays it.
    float time = 0;
    /// One of no length is over at once.
    float duration = 1;
    Easing easing = Easing::EASEOUTBACK;

protected:
    void OnUpdate() override;

private:
    void Report();
    void Finish();

    OnProgress callback;
};

} // namespace Com::Brenmoor::Talvane
