#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>

namespace Com::Brenmoor {

class Batcher;

/// How a renderer meets the sprite mask that governs it.
enum class Masking : std::uint8_t { None, Inside, Outside };

/// A component that draws while it is enabled. Each is sorted as one item, by its sorting order and then by its
/// distance from the camera; among equals, the one enabled last is on top.
class Renderer : public Component {
public:
    /// The enabled renderers, in the order they were enabled.
    static std::span<Renderer* const> All();

    /// The box around what would be drawn now, enabled or not.
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;

    /// Shared with other renderers: change `Overrides` to affect this one alone.
    const MaterialPtr& Material() const { return material; }
    /// No material means the default one.
    void SetMaterial(MaterialPtr value);

    /// Values that take the place of the material's, for this renderer only.
    MaterialProperties& Overrides() { return overrides; }
    const MaterialProperties& Overrides() const { return overrides; }

    /// A higher order is drawn over a lower one, whatever their distances.
    std::int16_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(std::int16_t value) { sortingOrder = value; }

    Brenmoor::Masking Masking() const { return masking; }
    void SetMasking(Brenmoor::Masking value) { masking = value; }

    /// The world point whose distance decides the order. By default it is the object's position.
    virtual Vector3 SortPoint() const;
    /// Whether it fully hides what is behind it, and so need not wait for its turn.
    bool IsOpaque() const;

    /// Adds the geometry, back to front. It must not enable, disable or add components.
    virtual void Draw(Batcher& batcher) = 0;

    /// Whether another renderer draws this one as a part of itself, so that it takes no place of its own in the order.
    bool IsDrawnByOther() const { return drawnByOther; }

protected:
    void SetDrawnByOther(bool value) { drawnByOther = value; }

    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPtr material = Material::Default();
    MaterialProperties overrides;
    std::uint32_t slot = 0;
    std::int16_t sortingOrder = 0;
    Brenmoor::Masking masking = Brenmoor::Masking::None;
    bool drawnByOther = false;
};

} // namespace Com::Brenmoor
