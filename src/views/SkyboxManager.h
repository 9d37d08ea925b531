#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "model/regions/SectorType.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Tints the sky with the colour of a sector type, and fades from one colour to the next within a second.
class SkyboxManager final : public Component {
public:
    /// Fades from the colour on screen. `multi` is the progress to start at: 0 for the whole fade, 1 for none.
    static void Set(SectorType targetType, float multi);
    static void SetDefault() { Set(SectorType::Space, 1); }

    /// The one that was last asked for.
    static SectorType Type() { return type; }

    /// From "RRGGBB". Throws for anything else.
    static Color HexToColor(std::string_view hex);

protected:
    void OnCreate() override { SetDefault(); }
    void OnUpdate() override;

private:
    static inline SectorType type = SectorType::Space;
    static inline float lerp = 0;
    static inline Color previous{0, 0, 1, 1};
    static inline Color current{0, 0, 1, 1};
    static inline Color target{0, 0, 1, 1};
};

} // namespace Com::Brenmoor::Talvane
