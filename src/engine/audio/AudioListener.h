#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {

/// The player's ears in the world. Of several, the one enabled last hears; with none, they are at the origin.
class AudioListener : public Component {
public:
    /// A point of the world as seen from the listener: x right, y up, z ahead.
    static Vector3 Relative(const Vector3& point);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Com::Brenmoor
