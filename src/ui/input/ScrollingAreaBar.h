#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class SpriteRenderer;
}

namespace Com::Brenmoor::Talvane {

class ScrollingArea;

/// A vertical scroll bar along one side of a scrolling area.
class ScrollingAreaBar : public Component {
public:
    enum class Align { Left, Right };

    Ref<ScrollingArea> scrollArea;
    /// The track.
    Ref<SpriteRenderer> bar;
    /// The thumb, on a child of this object.
    Ref<SpriteRenderer> handle;
    Align alignment = Align::Right;
    bool hidesWhenAllFits = false;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
