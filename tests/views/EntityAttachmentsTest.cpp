/*
 * Drives a battle ship through data changes and checks what its bars, ability caption, rings,
 * lines and selection handles then show. The tests write into the ship's entity components, let
 * the ship read them with UpdateTick or a direct call, step the engine, and look at the resulting
 * objects. The clock offset and the codex are static state shared with the code under test, so the
 * fixture sets both afresh before each test. Distances on the screen are compared only after both
 * cameras have projected their own objects.
 */
#include "base/Culture.h"
#include "battle/GameWorld.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "model/codex/CodexDefinition.h"
#include "support/battle/EffectStage.h"
#include "support/model/SampleMessages.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/entities/CameraRenderToggle.h"
#include "views/entities/EntityVisualAbilityAttachment.h"
#include "views/entities/EntityVisualActionsAttachment.h"
#include "views/entities/EntityVisualAuraAttachment.h"
#include "views/entities/EntityVisualHealthAttachment.h"
#include "views/entities/EntityVisualRangeAttachment.h"
#include "views/entities/EntityVisualSelectionAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

class EntityAttachments : public EffectStage {
protected:
    EntityAttachments() {
        // Timers are measured against this offset, so a value left by another test would shift the
        // remaining seconds.
        GameWorld::CurrentOffset = 0;
        // A fresh codex also undoes what a test wrote into the old one, such as a protocol version
        // or an item's name.
        CodexDefinition::instance = MakeShared<CodexDefinition>(CodexDefinition::Read(SampleCodexMessage()));
        // Shield and hull start full, so a bar appears only when a test lowers a value or starts
        // something.
        core.MaxShield = core.Shield = 50;
        core.MaxHull = core.Hull = 40;
    }

    // Updates only this fixture's ship; a test with a second ship has to update that one itself
    // before stepping.
    void Tick() {
        ship.UpdateTick();
        Step(2);
    }

    // The order of these three matters: each is initialised from the one above it, and they are
    // ready before the constructor body writes to core.
    EntityVisual& ship = AddShip({-8, 4}, 30);
    BattleEntityData& entity = *ship.Entity;
    BattleEntityCoreComponent& core = entity.CoreComponent;
};

TEST_F(EntityAttachments, BarsShowOnlyWhatIsWorthSeeing) {
    struct Case {
        int protocol, health, shield;
        bool subsystemRuns;
        std::string shown;
    };
    // Under protocol 6, full values hide the bars, a shield of 20 out of 50 shows the shield
    // alone, and a health of 25 or a running subsystem brings up both. With health and shield at
    // 0, protocol 6 shows the hull bar (hull is still 40), while protocol 5 keeps the other two.
    const Case cases[] = {{6, 100, 50, false, ""},
                          {6, 100, 20, false, "shield"},
                          {6, 25, 50, false, "health shield"},
                          {6, 100, 50, true, "health shield"},
                          {5, 0, 0, false, "health shield"},
                          {6, 0, 0, false, "hull"}};
    for (const auto& [protocol, health, shield, subsystemRuns, shown] : cases) {
        CodexDefinition::instance->GameEngineProtocolVersion = protocol;
        core.Health = health;
        core.Shield = shield;
        entity.SubsystemComponent = {.state = subsystemRuns ? SubsystemAbilityState::ActiveAuto
                                                            : SubsystemAbilityState::Ready};
        Tick();
        const EntityVisualHealthAttachment& bars = *ship.healthAsset;
        // The word for health carries its own trailing space, so a row expecting health alone
        // would have to be written with that space.
        EXPECT_EQ(std::string(bars.healthBar.IsShown() ? "health " : "") + (bars.shieldBar.IsShown() ? "shield" : "") +
                      (bars.hullBar.IsShown() ? "hull" : ""),
                  shown);
        // With no bar to show, the container itself is switched off, not just its contents.
        EXPECT_EQ(bars.container->IsActiveSelf(), !shown.empty());
        // The fraction is kept right even while the bar is hidden; a health of 25 gives 0.25.
        EXPECT_FLOAT_EQ(bars.healthBar.Fraction(), health / 100.0F);
    }
}

TEST_F(EntityAttachments, TheTimerCountsDownAndBearsAnUnknownAbilityOfNoLength) {
    GameWorld::CurrentOffset = 3;
    // Start and end are equal, so the length is 0 and a plain division would be 0 / 0. The bar has
    // to read exactly 0, and index 7, which has no known ability, has to leave a name with nothing
    // but blanks.
    entity.AbilityComponent = {.AbilityIndex = 7, .ChargeStartTimeStamp = 3, .ChargeEndTimeStamp = 3};
    Tick();
    EXPECT_THAT(ship.abilityAsset->nameLabel->Text(), testing::Each(' '));
    EXPECT_EQ(ship.abilityAsset->timerBar.Fraction(), 0);

    // At offset 3 a charge from 2 to 6 has 3 of its 4 seconds left: the label reads 3.0 and the
    // bar 3 / 4 = 0.75, so it empties instead of filling.
    entity.AbilityComponent = {.ChargeStartTimeStamp = 2, .ChargeEndTimeStamp = 6};
    Tick();
    EXPECT_EQ(ship.abilityAsset->timeLabel->Text(), "3.0");
    EXPECT_EQ(ship.abilityAsset->timerBar.Fraction(), 0.75);

    // The seconds are read by the player, so they follow the desktop.
    Culture::SetDesktop(Culture::Named("es_ES.UTF-8"));
    entity.AbilityComponent = {.ChargeStartTimeStamp = 2, .ChargeEndTimeStamp = 4.5F};
    Tick();
    // The label was written during Tick, so restoring the culture here does not change the text
    // checked next, and later tests format numbers as before.
    Culture::SetDesktop(Culture::Invariant());
    EXPECT_EQ(ship.abilityAsset->timeLabel->Text(), "1,5");
}

TEST_F(EntityAttachments, TheCaptionsOfNeighboursDoNotCoverEachOther) {
    EntityVisual& neighbour = AddShip({-7.5F, 4}, 30);
    entity.AbilityComponent = neighbour.Entity->AbilityComponent = {.ChargeEndTimeStamp = 2};
    // Both ships are updated before the engine steps, so that both captions exist when they are
    // laid out. The ships stand only half a unit apart.
    ship.UpdateTick();
    neighbour.UpdateTick();
    Step(2);
    Screenshot("attachments-neighbours");
    // Corner 2 of the neighbour's caption must lie below corner 0 of the ship's, which leaves no
    // vertical overlap.
    EXPECT_LT(neighbour.abilityAsset->caption->WorldCorners()[2].y, ship.abilityAsset->caption->WorldCorners()[0].y);
}

TEST_F(EntityAttachments, RingsFollowTheirComponents) {
    entity.RangesComponent = {{10, 20, 30}};
    ship.ToggleRangeCircles(true);
    const Ref<RangeRing> first = ship.rangeAsset->ranges.front();
    entity.RangesComponent = {{15, std::nanf("")}};
    // New ranges bring new rings: the one at the front starts at scale 0 and has grown to 1 after
    // 0.2 seconds, by which time the Ref to the old ring tests false.
    ship.OnRangesUpdated();
    const Ref<RangeRing> grown = ship.rangeAsset->ranges.front();
    EXPECT_EQ(grown->Object().LocalScale().x, 0);
    Advance(0.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(grown->radius, 15);
    EXPECT_FLOAT_EQ(grown->Object().LocalScale().x, 1);
    // A range that is not a number becomes radius 0 instead of reaching the ring's geometry.
    EXPECT_EQ(ship.rangeAsset->ranges.back()->radius, 0);

    entity.AuraComponent = {.Range = 9, .Effect = BattleEntityAuraComponent::AruaEffect::Positive};
    Tick();
    EXPECT_EQ(ship.auraAsset->rangeRing->color, (Color{0, 1, 0, 0.05F}));
    // The effect is still Positive, yet this asset type turns the ring from green to red, so the
    // type overrides the effect.
    core.Asset = BattleEntityVisualAssetType::SapFieldGenerator;
    ship.auraAsset->Rebuild();
    EXPECT_EQ(ship.auraAsset->rangeRing->color, (Color{1, 0, 0, 0.05F}));
}

TEST_F(EntityAttachments, OverlaysSurroundTheShipOnTheScreenUntilTheyAreHidden) {
    core.Health = 60;
    core.Shield = 20;
    entity.SubsystemComponent = {.state = SubsystemAbilityState::ActiveManual};
    const auto& [cannonId, cannon] = *CodexDefinition::instance->items.begin();
    // The ability's caption gets its text from the codex item behind ItemId, so renaming the item
    // is enough to give the test a known name.
    cannon->name = "Flak Cannon";
    entity.AbilitesComponent = {{{.ItemId = cannonId}}};
    entity.AbilityComponent = {.ChargeStartTimeStamp = -1, .ChargeEndTimeStamp = 2};
    entity.RangesComponent = {{18, 28}};
    entity.ActionsComponent = {.MovementTargetSet = true, .MovementTargetX = 22, .MovementTargetY = 4};
    ship.SetColoration(EntityVisual::Coloration::Self);
    ship.ToggleSelectionHandles(true);
    ship.ToggleActionLines(true);
    ship.ToggleRangeCircles(true);
    AddShip({20, -12}).UpdateTacticalCircle(true, 4);
    Tick();
    // Gives the range rings time to grow to full size before the picture is taken.
    Advance(0.5);
    Screenshot("attachments");

    // The attachments are seen by the main camera and the ship by worldCamera, so positions can be
    // compared only as screen points.
    const auto onScreen = [](const Component& part) { return Camera::Main()->WorldToScreen(part.Object().Position()); };
    const Rect corners{onScreen(*ship.selectionAsset->BLSprite), onScreen(*ship.selectionAsset->TRSprite)};
    EXPECT_TRUE(corners.Contains(worldCamera->WorldToScreen(ship.Object().Position())));
    EXPECT_LT(corners.Width(), 200);
    // The bars sit on the upper edge of the selection corners and the ability caption on the lower
    // one.
    EXPECT_NEAR(onScreen(*ship.healthAsset).y, corners.max.y, 0.1);
    EXPECT_NEAR(onScreen(*ship.abilityAsset).y, corners.min.y, 0.1);
    EXPECT_EQ(ship.abilityAsset->nameLabel->Text(), "Flak Cannon");

    const TargetLine& course = *ship.actionsAsset->movementTargetLine;
    EXPECT_NEAR(course.Object().Up().x, 1, 0.001);
    // The ship at x = -8 heads for x = 22, a distance of 30; the line starts 1.56 out, which
    // leaves 28.44.
    EXPECT_NEAR(course.line->Size().y, 28.44, 0.001);
    EXPECT_FALSE(ship.actionsAsset->attackTargetLine->Object().IsActiveSelf());

    CameraRenderToggle::ToggleBattleOverlays();
    Step();
    // One toggle has to reach both cameras, each of which drops its own overlay layer.
    EXPECT_FALSE(Camera::Main()->Layers().Contains(Layer::BattleOverlayUI));
    EXPECT_FALSE(worldCamera->Layers().Contains(Layer::BattleOverlayWorld));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
