#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// A behaviour of one piece of an entity's model. It finds the visual on its own object or above, and rests until that
/// has been given its entity.
class EntityModelPart : public Component {
protected:
    virtual void Follow(const EntityVisual& owner) = 0;

    void OnCreate() override;
    void OnUpdate() final;

private:
    Ref<EntityVisual> visual;
};

/// Banks a ship into its turns, makes its engines pulse, and swaps it for its remains once the hull is gone.
class ShipVisualAsset : public EntityModelPart {
public:
    float Thrust() const { return rotationThrust + movementThrust; }

    Ref<SceneObject> shipTransform;
    Ref<SceneObject> wreakageTransform;
    std::vector<Ref<SceneObject>> thrusters;
    float rotationThrust = 0;
    float movementThrust = 0;
    /// In degrees: the bank now, and the one aimed at.
    float roll = 0;
    float deltaRoll = 0;

private:
    void Follow(const EntityVisual& owner) override;
    void Bank(float turn);
    void PulseThrusters();
};

/// Scales a cloud or a field to the range of the entity's aura.
class AuraScaleVisualAsset : public EntityModelPart {
public:
    std::vector<Ref<SceneObject>> scaleTargets;

private:
    void Follow(const EntityVisual& owner) override;
};

/// Shows one object while the entity lives, and another once it is destroyed.
class EntityVisualDestroyedState : public EntityModelPart {
public:
    EntityVisualDestroyedState(SceneObject& alive, SceneObject& destroyed)
        : aliveState(&alive), destroyedState(&destroyed) {}

    Ref<SceneObject> aliveState;
    Ref<SceneObject> destroyedState;

private:
    void Follow(const EntityVisual& owner) override;
};

} // namespace Com::Brenmoor::Talvane::Battles
