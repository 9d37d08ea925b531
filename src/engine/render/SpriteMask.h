#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {

class Batcher;

/// An unseen shape that clips the renderers which ask for it through their `Masking`: a rectangle centred on the
/// object, or the opaque part of a sprite stretched over that rectangle.
///
/// A renderer obeys the nearest mask that is on one of its ancestors or on a direct child of one, so lists in two
/// windows never show through each other's masks. A renderer without such a mask is drawn whole.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Vector2 size = {1, 1}, SpritePtr shape = nullptr) : size(size), shape(std::move(shape)) {}

    /// The enabled mask that governs the renderers of an object, if any.
    static const SpriteMask* Governing(const SceneObject& object);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }

    const SpritePtr& Shape() const { return shape; }
    void SetShape(SpritePtr value) { shape = std::move(value); }

    /// A nested mask also keeps what it clips inside the mask that governs its grandparent.
    void SetNested(bool value) { isNested = value; }

    Bounds WorldBounds() const;
    void PushClip(Batcher& batcher, bool outside) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 size;
    SpritePtr shape;
    bool isNested = false;
};

} // namespace Com::Brenmoor
