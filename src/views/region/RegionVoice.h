#pragma once

#include "world/regions/RegionEntity.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionEntityVisual;
class RegionView;

/// Speaks up when the player's fleet starts on something, or nears something worth knowing about. It asks for a line in
/// every frame that calls for it, and leaves it to the sound manager not to repeat itself.
class RegionVoice {
public:
    void Update(const RegionView& view, const RegionEntityVisual& own);

private:
    void AnnounceActivity(const RegionView& view, const RegionEntity& own);

    std::optional<int> lastBombardingTarget;
    std::optional<RegionEntityAnimationType> lastSelfAnimation;
};

} // namespace Com::Brenmoor::Talvane::Regions
