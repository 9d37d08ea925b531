#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Spins its object steadily, in game time.
class Rotate : public Component {
public:
    enum class Space { Self, World };

    explicit Rotate(const Vector3& rotation = Vector3(0), Space space = Space::Self)
        : rotation(rotation), space(space) {}

    /// Degrees a second about each axis.
    Vector3 rotation;
    Space space;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
