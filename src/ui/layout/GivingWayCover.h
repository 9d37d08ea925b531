#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A cover, such as a banner, that makes room for what the player can tap in the world beneath it: while something
/// there lies under it, it fades away and lets taps through, and it comes back once the place has been clear for a
/// moment, so that a ship flying past does not make it flicker. It sits beside the object's `ScreenCover`, which
/// counts for nothing while it is away.
class GivingWayCover final : public Component {
public:
    /// For how long, in seconds, the place beneath has to be clear before the cover comes back.
    static constexpr float ReturnDelay = 1.5F;
    static constexpr float FadeSeconds = 0.2F;

    /// Where the world view shows what can be tapped in it now, as rectangles of the viewport. The view that shows
    /// such things hands them over in every frame; once it stops, they no longer count.
    static void MakeRoomFor(std::vector<Rect> viewportAreas);

    bool IsAway() const { return clearFor < ReturnDelay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool HasTappableBeneath() const;
    void Show(float opacity, bool takesTaps);

    float clearFor = ReturnDelay;
    float opacity = 1;

    static inline std::vector<Rect> tappable;
    static inline std::int64_t handedOverIn = -1;
};

} // namespace Com::Brenmoor::Talvane
