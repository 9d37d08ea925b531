#include "engine/canvas/UiRect.h"
#include "engine/scene/Resources.h"
#include "ui/kit/Kit.h"
#include "views/entities/EntityVisualAbilityAttachment.h"
#include "views/entities/EntityVisualActionsAttachment.h"
#include "views/entities/EntityVisualAuraAttachment.h"
#include "views/entities/EntityVisualHealthAttachment.h"
#include "views/entities/EntityVisualRangeAttachment.h"
#include "views/entities/EntityVisualSelectionAttachment.h"
#include "views/entities/EntityVisualSingleRangeAttachment.h"
#include "views/entities/MarkerSprites.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using namespace Kit;

/// Behind the HUD.
constexpr float MarkerDepth = 12;
/// In front of the bars of other ships.
constexpr float CaptionDepth = -0.1F;
constexpr float BarPitch = 0.075F;
constexpr float IconSize = 0.26F;

SceneObject& AddOverlay(Component& owner, const char* name) {
    SceneObject& object = SceneObject::Create(name, &owner.Object());
    object.SetLocalPosition({0, 0, MarkerDepth});
    return object;
}

void HealthTemplate(EntityVisualHealthAttachment& health) {
    SceneObject& bars = AddOverlay(health, "Bars");
    bars.SetLocalPosition({0, BarPitch, MarkerDepth});
    health.container = bars;
    health.healthBar = {bars, BarPitch, Theme::Good};
    health.hullBar = {bars, BarPitch, Theme::Warning};
    health.shieldBar = {bars, 2 * BarPitch, Theme::Accent};
    health.subsystemIcon = SceneObject::Create("Subsystem", &bars).Add<SpriteRenderer>();
    health.subsystemIcon->SetSize(Vector2(IconSize));
    health.subsystemIcon->Object().SetLocalPosition({-OverlayBar::Size.x / 2 - IconSize * 0.6F, 1.5F * BarPitch, 0});
    bars.SetActive(false);
}

void AbilityTemplate(EntityVisualAbilityAttachment& ability) {
    SceneObject& timer = AddOverlay(ability, "Timer");
    ability.position = OverlayCameraMatcher::Position::Bottom;
    ability.container = timer;
    ability.timerBar = {timer, -BarPitch, Theme::Warning};
    const Node labels = Row({
        Caption().Tint(Tone::Text).Bind(ability.nameLabel),
        Caption().Tint(Tone::Warning).Bind(ability.timeLabel),
    });
    SceneObject& place = SceneObject::Create("Caption", &timer);
    place.SetLocalPosition({0, -2 * BarPitch, CaptionDepth});
    ability.caption = Instantiate(labels.Padding(1, 0).On(Skin::Field).Origin(Anchor::Top), &place).Get<UiRect>();
    timer.SetActive(false);
}

void SelectionTemplate(EntityVisualSelectionAttachment& selection) {
    const auto corner = [&selection](float degrees) -> SpriteRenderer& {
        SceneObject& object = AddOverlay(selection, "Corner");
        object.SetLocalEulerAngles({0, 0, degrees});
        // The player's own plain blue would be lost against the sky.
        SceneObject& highlight = SceneObject::Create("Highlight", &object);
        highlight.SetLocalPosition({0, 0, -0.01F});
        highlight.Add<SpriteRenderer>(MarkerSprites::Corner()).SetTint(Theme::Text.WithAlpha(0.4F));
        return object.Add<SpriteRenderer>(MarkerSprites::Corner());
    };
    selection.TLSprite = corner(0);
    selection.BLSprite = corner(90);
    selection.BRSprite = corner(180);
    selection.TRSprite = corner(270);
}

void AuraTemplate(EntityVisualAuraAttachment& aura) {
    aura.rangeRing = EntityVisualRangeAttachment::CreateCircle(aura.Object(), Color::Clear());
}

void ActionsTemplate(EntityVisualActionsAttachment& actions) {
    const auto line = [&actions](Color color) -> TargetLine& {
        TargetLine& created = TargetLine::Create(&actions.Object(), color);
        created.Object().SetActive(false);
        return created;
    };
    actions.movementTargetLine = line(Theme::Accent);
    actions.attackTargetLine = line(Theme::Danger);
    actions.supportTargetLine = line(Theme::Good);
}

template <class Attachment>
void RegisterAttachment(const char* name, Layer layer, void (*build)(Attachment&) = nullptr) {
    Resources::Register<Attachment>(name, [layer, build](Attachment& attachment) {
        if (build) {
            build(attachment);
        }
        attachment.Object().SetLayerWithChildren(layer);
    });
}

} // namespace

void RegisterEntityAttachments() {
    using enum Layer;
    RegisterAttachment("EntityVisualHealthAttachment", BattleOverlayUI, HealthTemplate);
    RegisterAttachment("EntityVisualAbilityAttachment", BattleOverlayUI, AbilityTemplate);
    RegisterAttachment("EntityVisualSelectionAttachment", BattleOverlayUI, SelectionTemplate);
    RegisterAttachment("EntityVisualAuraAttachment", BattleOverlayWorld, AuraTemplate);
    RegisterAttachment("EntityVisualActionsAttachment", BattleOverlayWorld, ActionsTemplate);
    RegisterAttachment<EntityVisualRangeAttachment>("EntityVisualRangeAttachment", BattleOverlayWorld);
    RegisterAttachment<EntityVisualSingleRangeAttachment>("EntityVisualSingleRangeAttachment", BattleOverlayWorld);
}

} // namespace Com::Brenmoor::Talvane::Battles
