#pragma once

#include "base/Color.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "views/entities/EntityVisualAsset.h"
#include "world/battle/StatusEffect.h"

#include <array>

namespace Com::Brenmoor::Talvane {
struct BattleEntityData;
}

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisualAbilityAttachment;
class EntityVisualActionsAttachment;
class EntityVisualAuraAttachment;
class EntityVisualHealthAttachment;
class EntityVisualRangeAttachment;
class EntityVisualSelectionAttachment;
class EntityVisualSingleRangeAttachment;
class EntityVisualTactialCircle;
class GameWorld;
class ParticalEffect;

/// Draws one entity of a battle: its model in the colours of its side, with the bars, rings, lines and status effects
/// that it needs at the moment. It reads the entity and never changes it.
class EntityVisual : public Component {
public:
    /// How the entity stands to the viewer.
    enum class Coloration { Neutral, Self, Ally, Enemy };

    static constexpr int NoPendingAbility = -1;
    /// The status effects that have a look of their own. Each is drawn around a hull of radius 1.
    static constexpr std::array ShownStatusEffects{StatusEffect::TargetRelay, StatusEffect::Bastion,
                                                   StatusEffect::TurkeyDinner, StatusEffect::Stealth};

    static std::string ResourceOf(StatusEffect effect);

    /// Nothing is simulated, so every move takes effect at once.
    void Move(Vector2 position, float rotation);
    /// Each is (x, y, heading): now, and a moment ahead.
    void SetMovement(Vector3 current, Vector3 future);
    /// Brings the attachments, the status effects and the damage in line with the entity. Called every frame.
    void UpdateTick();

    void SetColoration(Coloration value);
    /// The plain colour of the relation, for markers.
    Color GetDefaultColoring() const;

    void ToggleRangeCircles(bool show);
    /// A range of 1 or more shows one ring of that radius in place of the entity's own.
    void ToggleCustomRange(float range);
    void OnRangesUpdated() { UpdateRangeCircles(); }
    void ToggleSelectionHandles(bool show);
    void ToggleActionLines(bool show);
    void UpdateTacticalCircle(bool tacticalMode, float circleRadius);
    void TriggerDeathEffect();

    /// Where a line from a point to `offset`, in the entity's own space, meets its hull.
    Vector3 GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset) const;

    SceneObject& VisualTrackingTransform() const;
    float SelectionRadius() const { return visualAsset->SelectionRadius(); }
    bool ShouldShowTargetRing() const;
    bool ShowCustomRangeCircle() const { return CustomRangeCircle >= 1; }

    Shared<BattleEntityData> Entity;
    Ref<GameWorld> World;
    Coloration coloration = Coloration::Neutral;

    // Set by the template.
    Ref<EntityVisualAsset> visualAsset;
    bool showHealthBars = true;
    std::shared_ptr<const ParticalEffect> deathEffect;
    Ref<EntityVisualTactialCircle> tacticalCircle;

    // Each is empty while it is not needed.
    Ref<EntityVisualHealthAttachment> healthAsset;
    Ref<EntityVisualAbilityAttachment> abilityAsset;
    Ref<EntityVisualSelectionAttachment> selectionAsset;
    Ref<EntityVisualAuraAttachment> auraAsset;
    Ref<EntityVisualRangeAttachment> rangeAsset;
    Ref<EntityVisualActionsAttachment> actionsAsset;
    Ref<EntityVisualSingleRangeAttachment> singleRangeAsset;

    bool ShowSelectionHandles = false;
    bool ShowRangeCircles = false;
    bool ShowActionLines = false;
    float CustomRangeCircle = 0;
    /// The ability that the player has ordered and the server has not confirmed yet.
    int pendingAbility = NoPendingAbility;
    Vector3 currentPosition{0};
    Vector3 futurePosition{0};

private:
    /// Creates or destroys an attachment as required, and says whether it is new.
    template <class Attachment>
    bool Keep(Ref<Attachment>& slot, bool required, std::string_view resource);

    void UpdateActionLines();
    void UpdateRangeCircles();
    void UpdateStatusEffects();
    void UpdateSelectionColor();

    std::array<Ref<SceneObject>, ShownStatusEffects.size()> statusEffects;
};

/// Registers "Entities/<visual type>" for every type, and the looks of the status effects.
void RegisterEntityVisuals();

} // namespace Com::Brenmoor::Talvane::Battles
