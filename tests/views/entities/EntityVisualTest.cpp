/*
 * Builds entity visuals from their registered templates and checks how they answer to changes in
 * the battle data. The visuals of a test share one entity, so a write to its components reaches
 * those already shown. Some effects follow UpdateTick, such as hull damage and the coming and
 * going of attachments, while others follow an engine step, such as the size of a cloud. Colours
 * and damage are read back from the material overrides of a painted part.
 */
#include "views/entities/EntityVisual.h"

#include "battle/GameWorld.h"
#include "engine/render/Renderer.h"
#include "model/codex/CodexDefinition.h"
#include "support/model/SampleMessages.h"
#include "support/ui/InterfaceTest.h"
#include "ui/render/RenderTemplates.h"
#include "ui/render/ShipResources.h"
#include "views/entities/EntityModelParts.h"
#include "views/entities/EntityVisualAbilityAttachment.h"
#include "views/entities/EntityVisualActionsAttachment.h"
#include "views/entities/EntityVisualAuraAttachment.h"
#include "views/entities/EntityVisualHealthAttachment.h"
#include "views/entities/EntityVisualRangeAttachment.h"
#include "views/entities/EntityVisualSingleRangeAttachment.h"
#include "views/entities/EntityVisualTactialCircle.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using Asset = BattleEntityVisualAssetType;
using Coloration = EntityVisual::Coloration;

class EntityVisuals : public InterfaceTest {
protected:
    EntityVisuals() {
        CodexDefinition::instance = MakeShared<CodexDefinition>(CodexDefinition::Read(SampleCodexMessage()));
        // The templates have to be registered before Show loads a visual by its type.
        RegisterRenderTemplates();
        RegisterEntityVisuals();
        RegisterEntityAttachments();
        core = {.MaxHealth = 1000, .Health = 1000};
    }

    EntityVisual& Show(Asset type) {
        EntityVisual& visual = *ShipResources::LoadEntityVisual<EntityVisual>(type, nullptr);
        visual.Entity = entity;
        return visual;
    }

    // Reads the first painted part only, and at() throws for a visual that has none.
    static const MaterialProperties& LookOf(const EntityVisual& visual) {
        return visual.visualAsset->entityPainters.at(0)->Get<Renderer>()->Overrides();
    }

    // A piece counts as shown only if it exists and neither it nor a parent is switched off, so
    // false can mean missing or hidden.
    static bool Shows(const EntityVisual& visual, std::string_view piece) {
        const Ref<SceneObject> found = visual.Object().FindDescendant(piece);
        return found && found->IsActiveInHierarchy();
    }

    Shared<BattleEntityData> entity = MakeShared<BattleEntityData>();
    BattleEntityCoreComponent& core = entity->CoreComponent;
};

TEST_F(EntityVisuals, EveryVisualTypeHasATemplateThatLivesAndDies) {
    for (const Asset type : EnumValues<Asset>()) {
        EntityVisual& visual = Show(type);
        EXPECT_TRUE(visual.GetInChildren<Renderer>()) << EnumName(type);
        visual.UpdateTick();
    }
    Step();
    // The visuals built in the loop share this entity, so one write takes the health from them
    // all. Nothing is checked afterwards; the step only has to run through.
    core.Health = 0;
    Step();
}

TEST_F(EntityVisuals, TheRelationPaintsAShipButNotARock) {
    EntityVisual& ship = Show(Asset::Corsair);
    const std::pair<Coloration, const char*> paints[] = {{Coloration::Self, "#004C8D"},
                                                         {Coloration::Ally, "#0B6012"},
                                                         {Coloration::Neutral, "#CCCCCC"},
                                                         {Coloration::Enemy, "#811717"}};
    for (const auto& [coloration, paint] : paints) {
        ship.SetColoration(coloration);
        EXPECT_EQ(LookOf(ship).GetColor("_Primary").ToHex(), paint);
    }
    // The loop ends on Enemy, so the circle is checked with the ship in that state. Hiding it
    // takes the alpha to 0 and keeps the object.
    ship.UpdateTacticalCircle(true, 4);
    EXPECT_EQ(ship.tacticalCircle->color, (Color{1, 0, 0, 0.5F}));
    ship.UpdateTacticalCircle(false, 4);
    EXPECT_EQ(ship.tacticalCircle->color.a, 0);

    EntityVisual& rock = Show(Asset::Asteroid);
    rock.SetColoration(Coloration::Enemy);
    // A rock ignores the relation: it keeps #004C8D, which happens to be the paint a ship has for
    // Self, even when told it is an enemy.
    EXPECT_EQ(LookOf(rock).GetColor("_Primary").ToHex(), "#004C8D");
}

TEST_F(EntityVisuals, AHullBurnsBelowAFifthOfItsHealth) {
    EntityVisual& ship = Show(Asset::Corsair);
    // Damage starts below 200 of 1000 and grows to 1 at zero health: 100 is half of that fifth and
    // gives 0.5. At 200 and above it stays 0 and does not turn negative.
    for (const auto& [health, damage] : {std::pair{100, 0.5F}, {200, 0.0F}, {0, 1.0F}, {1000, 0.0F}}) {
        core.Health = health;
        ship.UpdateTick();
        EXPECT_NEAR(LookOf(ship).GetFloat("_Damage"), damage, 1e-5F) << health;
    }
}

TEST_F(EntityVisuals, AWreckKeepsItsBarsUntilItsHullIsGone) {
    // Zero health with hull left is the wreck stage: bars and embers are present, the remains are
    // not. Only a hull of 0 swaps the hull for its remains and takes the bars away.
    core.MaxHull = core.Hull = 50;
    core.Health = 0;
    EntityVisual& ship = Show(Asset::Goliath);
    ship.UpdateTick();
    Step();
    EXPECT_TRUE(ship.healthAsset);
    EXPECT_TRUE(Shows(ship, "Embers"));
    EXPECT_FALSE(Shows(ship, "Remains"));

    core.Hull = 0;
    ship.UpdateTick();
    Step();
    EXPECT_FALSE(ship.GetInChildren<EntityVisualHealthAttachment>());
    EXPECT_FALSE(Shows(ship, "Hull"));
    EXPECT_TRUE(Shows(ship, "Remains"));

    // With no hull at all, zero health alone is the end, and the ship holds no bars.
    core.MaxHull = 0;
    ship.UpdateTick();
    EXPECT_FALSE(ship.healthAsset);
}

TEST_F(EntityVisuals, AttachmentsAndStatusEffectsComeAndGoWithTheirCause) {
    EntityVisual& ship = Show(Asset::Enkar);
    // Children of the template itself are counted first, so that the later checks measure only
    // what was added.
    const std::size_t bare = ship.Object().Children().size();
    entity->AbilityComponent = {.ChargeStartTimeStamp = 1, .ChargeEndTimeStamp = 3};
    entity->AuraComponent = {.Range = 20};
    entity->ActionsComponent.emplace();
    core.StatusEffects = StatusEffect::Bastion | StatusEffect::Stealth | StatusEffect::ECM;
    // Exactly the end of the charge: the ability still counts as running at 3 and is gone at 3.1.
    GameWorld::CurrentOffset = 3;
    ship.ToggleActionLines(true);

    ship.UpdateTick();
    // The second update must not add anything twice; the count below would exceed six if it did.
    ship.UpdateTick();
    EXPECT_TRUE(ship.healthAsset && ship.abilityAsset && ship.auraAsset && ship.actionsAsset);
    EXPECT_EQ(ship.Object().Children().size(), bare + 6);

    GameWorld::CurrentOffset = 3.1F;
    entity->AuraComponent.reset();
    core.StatusEffects = StatusEffect::None;
    ship.ToggleActionLines(false);
    ship.UpdateTick();
    // Removed children are counted only after a step, when their removal has taken effect.
    Step();
    EXPECT_EQ(ship.Object().Children().size(), bare + 1);
}

TEST_F(EntityVisuals, ACustomRangeTakesThePlaceOfTheShipsOwn) {
    entity->RangesComponent = {{10, 20}};
    EntityVisual& ship = Show(Asset::Catapult);
    ship.ToggleRangeCircles(true);

    // A custom range hides the ship's own rings while it lasts. A value as small as 0.5 switches
    // it off, and the two rings for 10 and 20 come back without another toggle.
    ship.ToggleCustomRange(5);
    EXPECT_TRUE(ship.singleRangeAsset);
    EXPECT_FALSE(ship.rangeAsset);

    ship.ToggleCustomRange(0.5F);
    EXPECT_FALSE(ship.singleRangeAsset);
    EXPECT_EQ(ship.rangeAsset->ranges.size(), 2);
}

TEST_F(EntityVisuals, AShipLeansSlowlyIntoItsTurn) {
    EntityVisual& ship = Show(Asset::Arbiter);
    // The third value goes from 350 to 80, a turn of 90 across the wrap at 360, where a plain
    // difference would give -270. The lean aimed at is 25, but one step of 0.1 seconds has applied
    // only 0.5 of it.
    ship.SetMovement({0, 0, 350}, {1, 0, 80});
    Step(1, 0.1);

    const Ref<ShipVisualAsset> asset = ship.GetInChildren<ShipVisualAsset>();
    EXPECT_EQ(asset->deltaRoll, 25);
    EXPECT_NEAR(asset->shipTransform->LocalEulerAngles().x, 0.5F, 1e-3F);
    EXPECT_EQ(asset->Thrust(), 1);
}

TEST_F(EntityVisuals, ACloudEndsInsideItsAura) {
    EntityVisual& cloud = Show(Asset::NebulaCloud);
    // The field stays 6 inside the aura: 30 gives 24 and 7 gives 1. At 0.5 the subtraction would
    // turn negative, so the field takes the range itself.
    for (const auto& [range, scale] : {std::pair{30.0F, 24.0F}, {7.0F, 1.0F}, {0.5F, 0.5F}}) {
        entity->AuraComponent = {.Range = range};
        Step();
        EXPECT_EQ(cloud.Object().FindDescendant("Field")->LocalScale(), Vector3(scale, scale, 1));
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
