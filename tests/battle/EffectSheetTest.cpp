/*
 * Draws effects into a grid of cells, four to a row, and checks by pixels that each cell shows
 * something of them. The fixture sets up the display and the camera, and CentreOf turns a cell's
 * number into a place in the world. Both tests stage their effects, play time in small portions,
 * compare the sheet with and without the effects' layer, and then play on until the leftovers
 * should be gone. Enum values serve as cell numbers, so the grid has to grow with the enums.
 */
#include "battle/GameWorld.h"
#include "battle/effects/BattleEffects.h"
#include "battle/effects/WeaponEffectManager.h"
#include "engine/render/Display.h"
#include "support/battle/EffectStage.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

/// Effects side by side, with as many pixels to a unit as a battle has.
class EffectSheet : public EffectStage {
protected:
    static constexpr int Cells = 20;
    static constexpr Vector2 Cell{54, 21};
    // Half the way from shooter to target. Twice 18 is 36 of a cell's 54 units, which leaves 18
    // between a target and the shooter of the next cell.
    static constexpr Vector3 HalfRange{18, 0, 0};

    EffectSheet() {
        Display::SetSize(2000, 900);
        Frame(97, 5);
    }

    // Cells count from the top left. Cell 6 is in column 2 of row 1, so x is (2 - 1.5) * 54 = 27
    // and y is (-1 + 2) * 21 = 21.
    static Vector3 CentreOf(int cell) { return {(Vector2(cell % 4, -(cell / 4)) + Vector2(-1.5, 2)) * Cell, 0}; }

    /// Takes the screenshot, and expects every cell of it to look different without the effects.
    void ExpectEveryCellLit(const std::string& screenshot) {
        const LayerMask layers = worldCamera->Layers();
        // No time is played between the two pictures, so that the effects' layer is what makes
        // them differ.
        worldCamera->SetLayers(layers.Without(effects.Layer()));
        const Bitmap before = Screenshot(screenshot);
        worldCamera->SetLayers(layers);
        const Bitmap after = Screenshot(screenshot);
        for (int cell = 0; cell < Cells; ++cell) {
            const Vector3 centre = worldCamera->WorldToScreen(CentreOf(cell));
            const auto around = [&](const Bitmap& sheet) {
                // Screen heights count upwards and bitmap rows downwards, hence the subtraction
                // from the sheet's height.
                return sheet.Region(RoundToInt(centre.x) - 220, sheet.Height() - RoundToInt(centre.y) - 40, 440, 80);
            };
            EXPECT_FALSE(std::ranges::equal(around(before).Pixels(), around(after).Pixels())) << "cell " << cell;
        }
    }
};

TEST_F(EffectSheet, EveryShotIsSeenAndThenLeavesNothing) {
    std::vector<std::pair<TargetPtr, TargetPtr>> ends;
    for (int cell = 0; cell < Cells; ++cell) {
        EntityVisual& shooter = AddShip(CentreOf(cell) - HalfRange);
        EntityVisual& target = AddShip(CentreOf(cell) + HalfRange, 160);
        target.SetColoration(EntityVisual::Coloration::Enemy);
        target.Entity->CoreComponent.Shield = cell % 2;
        const auto muzzle = std::make_shared<TransformTarget>(shooter.Object(), Vector3(1.5, 0, 0));
        ends.emplace_back(muzzle, std::make_shared<EntityVisualTarget>(target, muzzle));
    }
    for (const AnimationEffect effect : EnumValues<AnimationEffect>()) {
        // An effect whose value is 20 or more makes at() throw, and a cell left without an effect
        // fails the comparison later.
        const auto& [start, end] = ends.at(static_cast<std::size_t>(effect));
        const bool onSelf = effect == AnimationEffect::TurtleShield || effect == AnimationEffect::SelfRepair;
        const float now = GameWorld::CurrentOffset;
        WeaponEffectManager::GetEffect(effect)->Effect(effects, start, onSelf ? start : end, now, now + 0.7F);
    }
    // The shots take 0.7 seconds. The pictures come after 0.08, 0.4 and 0.82 seconds, the last one
    // after the arrival.
    Play(0.08F);
    Screenshot("effects-muzzles");
    Play(0.32F);
    ExpectEveryCellLit("effects");
    Play(0.42F);
    Screenshot("effects-impacts");

    Play(3);
    EXPECT_TRUE(effects.Children().empty());
}

TEST_F(EffectSheet, EveryProjectileAndExplosionIsSeenAndThenLeavesNothing) {

    const auto launch = [this](ProjectileEffect effect, float lead) {
        const Vector3 origin = CentreOf(static_cast<int>(effect)) + Vector3(lead, 0, 0);
        return WeaponEffectManager::GetProjectile(
            effects, {.Effect = effect, .OriginX = origin.x, .OriginY = origin.y, .VelocityX = 20});
    };
    std::vector<Ref<ProjectileVisual>> flying;
    for (const ProjectileEffect effect : EnumValues<ProjectileEffect>()) {
        flying.push_back(launch(effect, -24));
    }
    for (int moment = 0; moment < 40; ++moment) {
        // The bottom rows show deaths and arrivals at four ages.
        if (moment % 10 == 6) {
            // Moments 6, 16, 26 and 36 fill the columns from left to right. At the screenshot,
            // after 40 moments of 0.02 seconds, these effects are 0.68, 0.48, 0.28 and 0.08
            // seconds old.
            DeathEffect(4)->Effect(&effects, CentreOf(12 + moment / 10), 2);
            WarpInEffect()->Effect(&effects, CentreOf(16 + moment / 10), 2);
        }
        if (moment == 31) {
            for (const ProjectileEffect effect : EnumValues<ProjectileEffect>()) {
                // A lead of -4 instead of -24 puts the hit 20 units ahead of the projectile still
                // flying in the same cell.
                const Ref<ProjectileVisual> spent = launch(effect, -4);
                spent->Hit();
                spent->Object().Destroy();
            }
        }
        Play(0.02F);
        std::ranges::for_each(flying, &ProjectileVisual::UpdatePosition);
    }
    ExpectEveryCellLit("effects-projectiles");

    Play(4.5F);
    // The flying projectiles are never hit or destroyed here, so they alone may remain.
    EXPECT_EQ(effects.Children().size(), flying.size());
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
