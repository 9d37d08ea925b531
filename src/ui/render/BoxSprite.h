#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class Picture;

/// A box with a coloured highlight along one side. Its settings take effect with `Reload`.
class BoxSprite : public Component {
public:
    enum class HighlightDirection { Top, Left, Bottom, Right };

    Ref<Picture> background;
    /// A sprite whose strip runs along its top.
    Ref<Picture> highlight;
    float width = 0;
    float height = 0;
    Color tint = Color::White();
    HighlightDirection highlightDirection = HighlightDirection::Top;

    /// In degrees.
    float HighlightRotation() const;

    void Reload();
    /// The highlight fades with the background.
    void UpdateTint();
};

} // namespace Com::Brenmoor::Talvane
