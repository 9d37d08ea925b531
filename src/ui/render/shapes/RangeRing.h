#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class CircleMesh;
class RingMesh;

/// Shows a range: a thin outline around a fill that fades towards the centre. It lies flat however its ship turns.
class RangeRing final : public Component {
public:
    static constexpr char ResourceName[] = "RangeRing";

    /// A new instance of the template. The colour and the radius show once `Resize` is called.
    static Ref<RangeRing> Create(Color color, float radius);

    /// Applies the colour and the radius.
    void Resize();
    void SetLayer(Layer layer);
    /// The outline is more opaque than the fill's rim.
    Color RingColor() const;

    float radius = 10;
    Color color{1, 1, 1, 0.2F};
    MaterialPtr ringMaterial;
    MaterialPtr circleMaterial;

private:
    void OnCreate() override;
    void OnEnable() override { Resize(); }
    void OnLateUpdate() override;

    Ref<RingMesh> ring;
    Ref<CircleMesh> circle;
};

} // namespace Com::Brenmoor::Talvane
