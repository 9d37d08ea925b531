#include "battle/effects/BattleEffects.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Resources.h"
#include "views/entities/EntityModelParts.h"
#include "views/entities/EntityVisual.h"
#include "views/entities/EntityVisualTactialCircle.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelObjects.h"
#include "world/battle/BattleEntityVisualAssetType.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using namespace Models;
using Type = BattleEntityVisualAssetType;

/// The size of a cloud or a bubble until an aura says otherwise.
constexpr float FieldRadius = 10;
constexpr float RemainsDamage = 0.7F;

/// A child of the given radius that shows a model.
SceneObject& AddSized(SceneObject& parent, const std::string& modelName, float radius) {
    const ModelPtr model = ModelLibrary::Get(modelName);
    SceneObject& holder = SceneObject::Create(modelName, &parent);
    holder.SetLocalScale(Vector3(radius / model->radius));
    AddModel(holder, model);
    return holder;
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

/// What every solid entity has: the painted model under `body`, with its size, its collider and its end.
ModelObject AddSolid(EntityVisual& visual, SceneObject& body, const ModelPtr& model) {
    const ModelObject shown = AddModel(body, model);
    const Bounds& box = model->mesh->LocalBounds();
    EntityVisualAsset& asset = *visual.visualAsset;
    asset.entityPainters = {shown.painter};
    asset.boundingRadius = model->radius;
    // A hull leaves the corners of its box empty, so markers around the whole box would seem to belong to a neighbour.
    constexpr float FilledShare = 0.72F;
    asset.bounds = glm::max(box.max, -box.min) * 2.0F * FilledShare;
    AddHullCollider(visual.Object(), *model);
    visual.deathEffect = DeathEffect(model->radius);
    visual.tacticalCircle = &EntityVisualTactialCircle::Create(visual.Object());
    return shown;
}

/// A destroyed ship is a dark, smouldering hulk, and then only a few fragments.
void BuildShip(EntityVisual& visual, const ModelPtr& model) {
    SceneObject& body = SceneObject::Create("Ship", &visual.Object());
    SceneObject& hull = SceneObject::Create("Hull", &body);
    const ModelObject shown = AddSolid(visual, hull, model);
    AddEngineTrail(hull, *model);
    hull.Add<EntityVisualDestroyedState>(*shown.lamps, Hidden(AddSized(hull, "Embers", model->radius * 0.7F)));

    ShipVisualAsset& ship = body.Add<ShipVisualAsset>();
    ship.shipTransform = &hull;
    ship.wreakageTransform = &Hidden(AddSized(body, "Remains", model->radius * 0.8F));
    ship.wreakageTransform->GetInChildren<EntityPainter>()->SetDamage(RemainsDamage);
    ship.thrusters = {shown.lamps};
}

/// A destroyed building is left standing, burnt and with its lights out. Returns what is shown only until then.
SceneObject& BuildStructure(EntityVisual& visual, const ModelPtr& model) {
    SceneObject& body = SceneObject::Create("Structure", &visual.Object());
    const ModelObject shown = AddSolid(visual, body, model);
    SceneObject& working = shown.lamps ? *shown.lamps : SceneObject::Create("Lamps", &body);
    body.Add<EntityVisualDestroyedState>(working, Hidden(AddSized(body, "Embers", model->radius * 0.7F)));
    return working;
}

void BuildRock(EntityVisual& visual, const ModelPtr& model) {
    visual.visualAsset->useColorPaint = false;
    SceneObject& body = SceneObject::Create("Rock", &visual.Object());
    SceneObject& whole = *AddSolid(visual, body, model).object;
    body.Add<EntityVisualDestroyedState>(whole, Hidden(AddSized(body, "Rubble", model->radius)));
}

/// A model of radius 1 that is scaled to the entity's aura.
SceneObject& AddField(SceneObject& parent, const ModelPtr& model) {
    SceneObject& aura = SceneObject::Create("Aura", &parent);
    SceneObject& field = SceneObject::Create("Field", &aura);
    field.SetLocalScale({FieldRadius, FieldRadius, 1});
    AddModel(field, model);
    aura.Add<AuraScaleVisualAsset>().scaleTargets = {&field};
    return field;
}

/// A shield that stops shots at its rim, and leaves nothing behind.
void BuildBubble(EntityVisual& visual, const ModelPtr& model) {
    SceneObject& root = visual.Object();
    visual.visualAsset->boundingRadius = FieldRadius;
    visual.visualAsset->bounds = {2 * FieldRadius, 2 * FieldRadius, 1};
    root.Add<CircleCollider2D>(FieldRadius);
    SceneObject& intact = SceneObject::Create("Intact", &root);
    AddField(intact, model);
    root.Add<EntityVisualDestroyedState>(intact, Hidden(SceneObject::Create("Burst", &root)));
}

void BuildEntity(EntityVisual& visual, Type type) {
    SceneObject& root = visual.Object();
    root.SetLayer(Layer::World);
    visual.visualAsset = &root.Add<EntityVisualAsset>();
    const ModelPtr model = ModelLibrary::Get(EnumName(type));

    switch (type) {
    case Type::NebulaCloud:
    case Type::GasPocket:
    case Type::EmpStorm:
    case Type::DustCloud:
        visual.showHealthBars = false;
        AddField(root, model);
        break;
    case Type::BubbleShieldMedium:
        BuildBubble(visual, model);
        break;
    case Type::ShieldFieldGenerator:
    case Type::SapFieldGenerator: {
        const ModelPtr field = ModelLibrary::Get(type == Type::SapFieldGenerator ? "SapField" : "ShieldField");
        Hidden(AddField(BuildStructure(visual, model), field));
        break;
    }
    case Type::Asteroid:
    case Type::OxiliumAsteroid:
        BuildRock(visual, model);
        break;
    default:
        if (model->Engine()) {
            BuildShip(visual, model);
        } else {
            BuildStructure(visual, model);
        }
    }
}

} // namespace

void RegisterEntityVisuals() {
    for (const Type type : EnumValues<Type>()) {
        Resources::Register<EntityVisual>("Entities/" + EnumName(type),
                                          [type](EntityVisual& visual) { BuildEntity(visual, type); });
    }
    for (const StatusEffect effect : EntityVisual::ShownStatusEffects) {
        Resources::Register(EntityVisual::ResourceOf(effect),
                            [effect](SceneObject& root) { AddModel(root, ModelLibrary::Get(EnumName(effect))); });
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
