#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionCamera;

/// Keeps the grid under the camera. It moves by whole squares, and so seems endless and at rest.
class RegionBackground final : public Component {
public:
    static constexpr float TileSize = 10;

    /// Adds a child with the grid and the dust.
    static RegionBackground& Create(SceneObject& parent, RegionCamera& camera);

    Ref<RegionCamera> TrackTarget;
    Ref<SceneObject> TileTarget;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Regions
