#pragma once

#include "views/models/EntityPainter.h"
#include "views/models/Model.h"

namespace Com::Brenmoor::Talvane::Models {

/// The pieces of a model in the scene.
struct ModelObject {
    Ref<SceneObject> object;
    Ref<EntityPainter> painter;
    /// The child that draws its flames and lights, if it has any. Its scale is that of the flames.
    Ref<SceneObject> lamps;
};

/// Adds a child that shows the model, in blue until it is painted otherwise.
ModelObject AddModel(SceneObject& parent, const ModelPtr& model);
/// Gives the object itself a flat collider of the model's outline. A model that is only light gets none.
void AddHullCollider(SceneObject& object, const Model& model);
/// Where a line from a world point to `offset`, in the object's own space, first meets the object's collider. Without
/// a hit it is the object's position.
Vector3 PointOnHull(const SceneObject& object, Vector3 from, Vector2 offset);
/// Adds a child at the stern that leaves a fading wake. A model without engines gets none.
void AddEngineTrail(SceneObject& parent, const Model& model);

/// Registers "Ship/Scaled/<hull>_scaled" for every hull: its model, centred and one unit long, with the bow along +x
/// and the deck towards -z.
void RegisterShipModels();

} // namespace Com::Brenmoor::Talvane::Models
