/*
 * Turns shared, constant models into scene objects with renderers, colliders and trails, and
 * registers builders for the scaled ship models. AddModel hangs the drawing parts below a parent,
 * while AddHullCollider puts its collider on the very object it is given, which is where
 * PointOnHull looks for one. The registered callbacks fetch their models themselves, so the
 * registering loop builds none.
 */
#include "views/models/ModelObjects.h"

#include "base/Utf8.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Glow.h"
#include "engine/render/TrailRenderer.h"
#include "model/ships/ShipHull.h"
#include "ui/render/Rotate.h"
#include "ui/render/ShipResources.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelRenderers.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Models {

namespace {

constexpr float TrailSeconds = 1.6F;
constexpr float TrailAlpha = 0.55F;

/// The hulls whose ids in the codex are not simply their names.
constexpr std::pair<std::string_view, std::string_view> ShortHullIds[] = {
    {"repdrone", "RepairDrone"},   {"xenoca", "XenoCorvette"},   {"xenoda", "XenoDestroyer"},
    {"xenoba", "XenoBattleship"},  {"xenoreg", "XenoRegenGate"}, {"turret", "OutpostTurret"},
    {"outpost", "OutpostStation"},
};

// The callback owns a copy of the model's name, because the string behind the view may be gone
// when it runs: `family` in RegisterShipModels lives for one turn of the loop.
void RegisterScaled(std::string_view hullId, std::string_view modelName) {
    Resources::Register(ShipResources::FullQualityScaledPath(hullId),
                        [name = std::string(modelName)](SceneObject& root) {
                            const ModelPtr model = ModelLibrary::Get(name);
                            const Bounds& bounds = model->mesh->LocalBounds();
                            const float scale = 1 / std::max(bounds.Size().x, bounds.Size().y);
                            SceneObject& shown = *AddModel(root, model).object;
                            shown.SetLocalScale(Vector3(scale));
                            // The offset is in the parent's space, so the centre has to be scaled
                            // too. Bounds 4 long and 2 wide, centred at x = 1, give a scale of
                            // 0.25 and an x of -0.25.
                            shown.SetLocalPosition(-bounds.Center() * scale);
                        });
}

} // namespace

ModelObject AddModel(SceneObject& parent, const ModelPtr& model) {
    SceneObject& object = SceneObject::Create("Model", &parent);
    object.Add<HullRenderer>(model);
    ModelObject added{&object, &object.Add<EntityPainter>()};
    if (!model->lamps.empty()) {
        added.lamps = &SceneObject::Create("Lamps", &object);
        added.lamps->Add<LampRenderer>(model);
    }
    if (model->spin != 0) {
        object.Add<Rotate>(Vector3(0, 0, model->spin));
    }
    return added;
}

void AddHullCollider(SceneObject& object, const Model& model) {
    if (model.outline.empty()) {
        return;
    }
    if (model.spin == 0) {
        object.Add<PolygonCollider2D>(model.outline);
        return;
    }
    // The collider does not turn with the model, so it takes the outline's mean reach.
    float reach = 0;
    for (const Vector2& corner : model.outline) {
        reach += glm::length(corner);
    }
    // Corners 2, 2, 4 and 4 away from the origin give a radius of 3. The early return above keeps
    // the count from being 0.
    object.Add<CircleCollider2D>(Ratio(reach, model.outline.size()));
}

// CastLine gives the hit as a share of the way to the aim: 0.3 on a line from (0, 0) to (10, 0) is
// (3, 0). A hit is put at z = 0, while the fallback, also used without a collider, keeps the
// object's own z.
Vector3 PointOnHull(const SceneObject& object, Vector3 from, Vector2 offset) {
    const Vector2 aim(object.LocalToWorld({offset, 0}));
    const Ref<Collider2D> hull = object.Get<Collider2D>();
    const std::optional<float> hit = hull ? hull->CastLine(from, aim) : std::nullopt;
    return hit ? Vector3(Lerp(Vector2(from), aim, *hit), 0) : object.Position();
}

void AddEngineTrail(SceneObject& parent, const Model& model) {
    const Lamp* engine = model.Engine();
    if (!engine) {
        return;
    }
    SceneObject& stern = SceneObject::Create("Trail", &parent);
    // y is 0, so the wake runs along the centre line even if the engine sits to one side.
    stern.SetLocalPosition({engine->position.x, 0, engine->position.z});
    TrailRenderer& trail = stern.Add<TrailRenderer>();
    trail.SetMaterial(Glow::Beam());
    trail.SetLifetime(TrailSeconds);
    trail.SetSpacing(model.radius / 2);
    trail.SetStartWidth(model.radius * 0.55F);
    trail.SetEndWidth(model.radius * 0.2F);
    trail.SetStartColor(engine->color.WithAlpha(TrailAlpha));
    trail.SetEndColor(engine->color.WithAlpha(0));
    // With an order of their own, all trails are drawn together.
    trail.SetSortingOrder(-1);
}

void RegisterShipModels() {
    for (const ShipHull hull : EnumValues<ShipHull>()) {
        const std::string name = EnumName(hull);
        // Taking one variant registers each family once: a hull Foo_1 yields the ids Foo and foo,
        // both with the model Foo.
        if (name.ends_with("_1")) {
            const std::string family = name.substr(0, name.find('_'));
            RegisterScaled(family, family);
            RegisterScaled(Utf8::ToLower(family), family);
        }
    }
    for (const auto& [hullId, modelName] : ShortHullIds) {
        RegisterScaled(hullId, modelName);
    }
}

} // namespace Com::Brenmoor::Talvane::Models
