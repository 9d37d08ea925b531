#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class TextRenderer;
}

namespace Com::Brenmoor::Talvane {

/// Repeats the text of the TextRenderer on its object, in black, in a second one that the template puts behind it.
/// While enabled it follows changes by itself.
class TextShadow : public Component {
public:
    /// Where templates put the shadow, in world units.
    static constexpr Vector2 Distance{0.03f, -0.03f};

    explicit TextShadow(TextRenderer& child);

    /// The shadow's share of the text's opacity.
    float alpha = 0.5f;

    void ReloadText();
    /// The text without its colour tags.
    static std::string RichRemoval(std::string_view text);

protected:
    void OnLateUpdate() override;

private:
    void MatchOpacity();

    Ref<TextRenderer> child;
    std::string cache;
};

} // namespace Com::Brenmoor::Talvane
