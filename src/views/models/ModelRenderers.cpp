/*
 * Draws hulls as meshes and lamps as glowing quads, both read from a shared model and handed to a
 * Batcher. Each Draw first asks the batcher whether its bounds may show. Lamps are placed and
 * sized in the model's space, so LampRenderer takes the matrix of its parent and has to sit on a
 * child of the hull's object, whose own scale is then free to size the flames.
 */
#include "views/models/ModelRenderers.h"

#include "engine/render/Batcher.h"
#include "engine/render/Glow.h"
#include "engine/render/Noise.h"

namespace Com::Brenmoor::Talvane::Models {

namespace {

/// The radius on the screen from which fine detail is drawn.
constexpr float FinePixels = 26;
/// In radii of the halo.
constexpr float HaloLift = 0.5F;
/// In radii of the nozzle.
constexpr float PlumeLength = 7;
constexpr float PlumeWidth = 2.6F;

float PixelsPerUnit(const CameraView& view, Vector3 at) {
    // w is the distance in front of a perspective camera and 1 for an orthographic one. If the up
    // vector projects to 2 and the view is 1000 pixels high, a unit 50 away covers 2 * 500 / 50 =
    // 20 pixels.
    const float distance = (view.viewProjection * Vector4(at, 1)).w;
    return Ratio((view.viewProjection * Vector4(view.up, 0)).y * view.pixelSize.y / 2, distance);
}

Bitmap PaintCloud(int side) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector2 at = (Vector2(x, y) + 0.5F) * Ratio(2, side) - 1.0F;
            const float billow = 0.55F + 1.1F * Noise::Fractal(at.x * 2 + 8, at.y * 2 + 8, 4);
            // The fade reaches 0 at a distance of 1, so the edges of the quad do not show.
            bitmap.At(x, y) = Color32::From({1, 1, 1, SmoothStep(1, 0, glm::length(at)) * billow});
        }
    }
    return bitmap;
}

const MaterialPtr& CloudMaterial() {
    constexpr int Side = 128;
    static const MaterialPtr material =
        Material::Additive(Texture::Create(Side, Side, [] { return PaintCloud(Side); }, {.mipLevels = 3}));
    return material;
}

// `right` and `up` reach from the centre to the edges, so each is half a side of the quad.
void AddGlow(Batcher& batcher, const MaterialPtr& material, Vector3 centre, Vector3 right, Vector3 up, Color color) {
    const Color32 tint = Color32::From(color);
    batcher.Use(material);
    batcher.AddQuad({{{centre - right - up, {0, 0}, tint},
                      {centre - right + up, {0, 1}, tint},
                      {centre + right + up, {1, 1}, tint},
                      {centre + right - up, {1, 0}, tint}}});
}

/// A halo is drawn nearer to the camera than its lamp, so that the body it surrounds does not cut through it.
void AddHalo(Batcher& batcher, Vector3 centre, float radius, Color color) {
    const CameraView& view = batcher.View();
    if (view.orthographic) {
        centre -= view.forward * radius * HaloLift;
    } else {
        // The radius shrinks by the same share, which keeps its size on the screen: at distance 20
        // a radius of 4 moves 2 nearer and becomes 3.6, and 3.6 / 18 equals 4 / 20. The cap of 0.5
        // keeps the halo from reaching the camera.
        const float share = std::min(Ratio(radius * HaloLift, glm::distance(centre, view.position)), 0.5F);
        centre = Lerp(centre, view.position, share);
        radius *= 1 - share;
    }
    AddGlow(batcher, Glow::Dot(), centre, view.right * radius, view.up * radius, color);
}

/// A long coloured flame around a short white core. `forward` is as long as the nozzle's radius.
void AddPlume(Batcher& batcher, Vector3 nozzle, Vector3 forward, Color color) {
    // Square to both the flame and the camera's direction, so the quads turn their broad side to
    // the viewer. Seen almost end-on they foreshorten, and the halo below still shows the engine.
    const Vector3 across = Normalized(glm::cross(batcher.View().forward, forward)) * glm::length(forward) * PlumeWidth;
    AddGlow(batcher, Glow::Dot(), nozzle - forward * 1.6F, forward * PlumeLength, across, color);
    AddGlow(batcher, Glow::Dot(), nozzle - forward * 0.5F, forward * 3.6F, across * 0.8F,
            Lerp(color, Color::White(), 0.55F));
    AddHalo(batcher, nozzle, glm::length(forward) * PlumeWidth, color.WithAlpha(0.6F));
}

} // namespace

HullRenderer::HullRenderer(ModelPtr model) : model(std::move(model)) {
    // The parameter of the same name has been moved from, so the member has to be named through
    // `this`.
    SetMaterial(this->model->material);
}

void HullRenderer::Draw(Batcher& batcher) {
    if (!batcher.MayShow(WorldBounds())) {
        return;
    }
    const Matrix4& toWorld = Object().WorldMatrix();
    const float radius = model->radius * glm::length(Vector3(toWorld[0]));
    const bool isLarge = radius * PixelsPerUnit(batcher.View(), Object().Position()) >= FinePixels;
    batcher.AddMesh(toWorld, isLarge ? model->mesh : model->coarseMesh);
}

LampRenderer::LampRenderer(ModelPtr model) : model(std::move(model)) {
    SetMaterial(Glow::Dot());
    for (const Lamp& lamp : this->model->lamps) {
        const float reach = lamp.radius * (lamp.kind == Lamp::Kind::Plume ? PlumeLength : 1);
        bounds.Encapsulate(Bounds::FromCenter(lamp.position, Vector3(2 * reach)));
    }
}

void LampRenderer::Draw(Batcher& batcher) {
    if (!batcher.MayShow(WorldBounds())) {
        return;
    }
    const Matrix4& toWorld = Object().Parent()->WorldMatrix();
    for (const Lamp& lamp : model->lamps) {
        const Vector3 centre(toWorld * Vector4(lamp.position, 1));
        const Vector3 forward = Vector3(toWorld[0]) * lamp.radius;
        const Vector3 port = Vector3(toWorld[1]) * lamp.radius;
        switch (lamp.kind) {
        case Lamp::Kind::Halo:
            AddHalo(batcher, centre, glm::length(forward), lamp.color);
            break;
        case Lamp::Kind::Plume:
            // A plume takes both its length and its width from `forward`, so this one factor
            // scales the whole flame.
            AddPlume(batcher, centre, forward * Object().LocalScale().x, lamp.color);
            break;
        case Lamp::Kind::Ring:
            // A ring lies in the model's own x-y plane and tilts with it, instead of facing the
            // camera.
            AddGlow(batcher, Glow::Ring(), centre, forward, port, lamp.color);
            break;
        case Lamp::Kind::Cloud: {
            // Turning each puff by where it lies hides that they are all the same picture.
            const Vector2 turn = lamp.position == Vector3(0) ? Vector2(1, 0) : Normalized(Vector2(lamp.position));
            // Both axes turn by the same angle: a puff at (0, 5, 0) has the turn (0, 1), which
            // gives `port` and minus `forward`. One at the origin has no direction and stays
            // unturned.
            AddGlow(batcher, CloudMaterial(), centre, forward * turn.x + port * turn.y,
                    port * turn.x - forward * turn.y, lamp.color);
            break;
        }
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Models
