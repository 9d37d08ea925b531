#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class CanvasImage;
class Material;
class UiRect;
struct Sprite;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {

/// Where a view is drawn: as sprites in the world, measured in world units, or on a canvas, in its pixels.
enum class Surface { World, Canvas };

/// A sprite that fills its object's rectangle, on either surface. Controls hold these, so each is written once for
/// both.
class Picture final : public Component {
public:
    enum class Fit {
        Stretch,
        /// As large as fits without changing the sprite's shape.
        Contain,
    };

    explicit Picture(Surface surface, Fit fit = Fit::Stretch) : surface(surface), fit(fit) {}

    bool IsOnCanvas() const { return surface == Surface::Canvas; }
    UiRect& Area() const;

    const std::shared_ptr<Brenmoor::Sprite>& Sprite() const;
    /// Without a sprite nothing is drawn.
    void SetSprite(std::shared_ptr<Brenmoor::Sprite> value);

    Brenmoor::Color Color() const;
    void SetColor(Brenmoor::Color value);

    /// A picture that is not visible keeps its place in the layout.
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool value);

    /// None means the default material.
    void SetMaterial(std::shared_ptr<Material> material);

private:
    void OnAttached() override;
    void RefreshVisibility();

    Surface surface;
    Fit fit;
    bool isVisible = true;
    Ref<CanvasImage> image;
};

} // namespace Com::Brenmoor::Talvane
