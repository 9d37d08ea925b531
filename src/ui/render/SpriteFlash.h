#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Pulses the colour of the sprite or canvas image on its object, from `start` to `end` and back every two game
/// seconds.
class SpriteFlash : public Component {
public:
    float speed = 1;
    Color start = Color::Clear();
    Color end = Color::White();
    /// Leaves the target its own red, green and blue.
    bool alphaOnly = false;
    /// Shifts the pulse by the object's position, so that neighbours are out of step.
    bool useOffset = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Color LerpedColor(Color target) const;

    float offset = 0;
};

} // namespace Com::Brenmoor::Talvane
