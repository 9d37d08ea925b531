#include "views/entities/EntityModelParts.h"

#include "engine/scene/Time.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float SteepestBank = 25;
constexpr float BankRate = 0.2F;
constexpr double PulseRiseSeconds = 0.6;
constexpr float PulseRate = 5;
/// How far inside the range of its aura a cloud ends.
constexpr float AuraMargin = 6;

} // namespace

void EntityModelPart::OnCreate() {
    visual = GetInParents<EntityVisual>();
}

void EntityModelPart::OnUpdate() {
    if (visual->Entity) {
        Follow(*visual);
    }
}

void ShipVisualAsset::Follow(const EntityVisual& owner) {
    movementThrust = Vector2(owner.currentPosition) != Vector2(owner.futurePosition) ? 1 : 0;
    Bank(DeltaAngle(owner.currentPosition.z, owner.futurePosition.z));
    PulseThrusters();

    const bool isSimulated = owner.Entity->IsSimulated();
    shipTransform->SetActive(isSimulated);
    if (wreakageTransform) {
        wreakageTransform->SetActive(!isSimulated);
    }
}

void ShipVisualAsset::Bank(float turn) {
    deltaRoll = Clamp(turn, -SteepestBank, SteepestBank);
    roll = LerpAngle(roll, deltaRoll, Time::Delta() * BankRate);
    shipTransform->SetLocalEulerAngles({roll, 0, 0});
}

void ShipVisualAsset::PulseThrusters() {
    const double phase =
        PulseRiseSeconds - std::abs(std::fmod(Time::GameTime(), 2 * PulseRiseSeconds) - PulseRiseSeconds);
    const auto size = static_cast<float>(0.9 + 0.2 * phase);
    for (const Ref<SceneObject>& thruster : thrusters) {
        thruster->SetLocalScale(Lerp(thruster->LocalScale(), Vector3(size, size, 1), Time::Delta() * PulseRate));
    }
}

void AuraScaleVisualAsset::Follow(const EntityVisual& owner) {
    if (!owner.Entity->HasAuraComponent()) {
        return;
    }
    const float range = owner.Entity->AuraComponent->Range;
    const float scale = range - AuraMargin > 1 ? range - AuraMargin : std::min(range, 1.0F);
    for (const Ref<SceneObject>& target : scaleTargets) {
        target->SetLocalScale({scale, scale, 1});
        target->SetActive(true);
    }
}

void EntityVisualDestroyedState::Follow(const EntityVisual& owner) {
    const bool isDestroyed = owner.Entity->IsDestroyed();
    aliveState->SetActive(!isDestroyed);
    destroyedState->SetActive(isDestroyed);
}

} // namespace Com::Brenmoor::Talvane::Battles
