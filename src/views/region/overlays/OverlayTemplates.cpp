/*
 * Describes the region view's labels, off-screen icons and selection displays as trees of nodes,
 * and builds them under the view. Each template function takes the object it is for and binds
 * nodes to its fields, through which the behaviour code later fills and moves them.
 * AddRegionOverlays instantiates the screens first and then hands the cameras and the view to the
 * managers that this has created. Some of the structure is relied on elsewhere, such as the order
 * of children and the anchors that OverlayManager reckons with.
 */
#include "ui/kit/Bars.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "views/entities/MarkerSprites.h"
#include "views/region/RegionCamera.h"
#include "views/region/RegionView.h"
#include "views/region/overlays/FleetInfoOverlay.h"
#include "views/region/overlays/OffscreenIconOverlay.h"
#include "views/region/overlays/OverlayManager.h"
#include "views/region/overlays/RegionOverlays.h"
#include "views/region/sector/SectorTemplates.h"
#include "views/region/totems/TotemTemplates.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

using namespace Kit;

constexpr float LabelDepth = 12;
// Smaller depths lie nearer, as IconDepth shows by going below the HUD's to come in front of it.
// At 10 the displays therefore cover the labels at 12.
constexpr float DisplayDepth = 10;
/// The HUD lines the edges of the screen, and would hide most icons.
constexpr float IconDepth = Depth::Hud - 0.6F;

// The card starts 16 to the right of the reticle, whose largest side is 320 in
// SelectionDisplays.cpp, so a display reaches at most 160 + 16 + 340 = 516 to the right of its
// middle. Widening either one moves that edge outwards.
constexpr float CardWidth = 340;

/// Has its middle wherever its owner puts it, counted from the bottom left corner of the canvas.
Node Floating(const char* name) {
    return Node(name).At(Anchor::BottomLeft).Origin(Anchor::Center);
}

// The plate hangs from the label's bottom edge, so it moves away from the middle as OverlayManager
// sizes the label to the model: at a size of 80 its top is 40 + 14 = 54 below the middle. It has
// to stay the first child, where PlateOf looks for it, and its position in the template is the
// resting place that shifts are measured from.
Node Hanging(Node plate) {
    return Floating("Label").Over(
        plate.On(Skin::Panel).Tint(Tone::Plain, 0.8F).At(Anchor::Bottom, 0, -14).Origin(Anchor::Top));
}

Node FleetLabelTemplate(FleetInfoLabel& label) {
    return Hanging(Row({
                           Emblem().Size(28).Bind(label.corpIcon),
                           Caption().Tint(Tone::Text).Bind(label.nameLabel),
                           Icon("bounty").Tint(Tone::Danger).Size(26).Bind(label.bountyIcon),
                       })
                       .Padding(1.5F, 0.75F))
        .With<FadeInCanvasGroup>();
}

Node BuildingLabelTemplate(BuildingInfoLabel& label) {
    const Node lines = Column({
        Caption().Tint(Tone::Text).Bind(label.nameLabel),
        Caption().Bind(label.corpLabel),
        GlidingBar().Height(8).Bind(label.shield),
    });
    return Hanging(Row({Emblem().Size(47).Bind(label.corpIcon), lines.Gap(0.25F)}).Padding(1.5F, 1, 2, 1.25F));
}

Node TieTemplate() {
    // The anchor and origin have to match OverlayManager::Tie, which sets the middle of the line
    // counted from the parent's bottom left corner. The size is set there as well.
    return Swatch(Skin::Flat).Tint(Tone::Text, 0.6F).At(Anchor::BottomLeft).Origin(Anchor::Center);
}

Node LabelsTemplate(OverlayManager& manager) {
    return CanvasScreen(LabelDepth, {})
        .Over(Node("Ties").Over(Template(manager.tieTemplate, TieTemplate)))
        .Over(Template(manager.buildingLabelTemplate, BuildingLabelTemplate))
        .Over(Template(manager.fleetLabelTemplate, FleetLabelTemplate))
        .Bind(manager.canvas);
}

Node IconTemplate(OffscreenIcon& icon) {
    // Two separate darts are needed: the lower one is bound, to take the colour of the relation,
    // and the upper one is the fixed veil.
    const auto dart = [] { return Art(MarkerSprites::Dart()).Size(30).At(Anchor::Center); };
    // The relations have pure colours, which glare or sink into the sky without a veil of white.
    return Floating("Icon").Over(dart().Bind(icon.icon)).Over(dart().Tint(Tone::Plain, 0.4F));
}

Node IconsTemplate(OffscreenIconOverlay& overlay) {
    return CanvasScreen(IconDepth, {}).Over(Template(overlay.iconTemplate, IconTemplate)).Bind(overlay.canvas);
}

/// Brackets at the four corners of a square.
Node Reticle(Tone tone) {
    // The results of Over are dropped in the loop, which counts on Over adding to the node that it
    // is called on.
    const Node reticle("Reticle");
    for (const Anchor corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
        // Each corner gets a flat and an upright bar. They have fixed sizes and hang from the
        // corners, so resizing the reticle moves the brackets apart without stretching them.
        reticle.Over(Swatch(Skin::Flat).Tint(tone).Size(32, 3).At(corner));
        reticle.Over(Swatch(Skin::Flat).Tint(tone).Size(3, 32).At(corner));
    }
    return reticle;
}

// The card is a child of the reticle and not of the display, so it keeps its distance from the
// brackets whatever side SelectionDisplay::SetSize gives them. The display starts hidden.
Node Display(SelectionDisplay& display, Tone tone, std::vector<Node> lines) {
    const Node card = Panel(Column(std::move(lines)).Gap(1.5F)).Width(CardWidth);
    const Node reticle = Reticle(tone).Bind(display.reticle).Over(card.At(Anchor::Right, 16, 0).Origin(Anchor::Left));
    return Floating("Display").Over(reticle.At(Anchor::Center)).Hidden();
}

// Mining and salvaging share this layout. Their button goes into attackButton, the same field that
// the combat displays use.
Node WorkDisplay(SelectionDisplay& display, const char* icon, std::string action) {
    return Display(display, Tone::Accent,
                   {
                       Row({Icon(icon).Tint(Tone::Accent).Size(52), Value().Grow().Bind(display.infoLabel)}).Gap(2),
                       TextButton(std::move(action)).Primary().Bind(display.attackButton),
                   });
}

Node ResourceTemplate(ResourceEntityInfoOverlay& display) {
    return WorkDisplay(display, "mine", "{T:Region_Mine}");
}

Node SalvageTemplate(SalvageEntityInfoOverlay& display) {
    return WorkDisplay(display, "salvage", "{T:Region_Salvage}");
}

Node GenericTemplate(GenericEntityInfoOverlay& display) {
    // This display offers no action, so attackButton is not bound here.
    return Display(display, Tone::Muted, {Paragraph().Bind(display.infoLabel)});
}

Node AttackButton(SelectionDisplay& display) {
    // In the shielded displays this text is only the initial one: ShieldedDisplay::Follow replaces
    // it according to the state of the shield.
    return TextButton("{T:Region_Attack}").Dangerous().Bind(display.attackButton);
}

Node ShieldGauge(ShieldedDisplay& display) {
    const Node bar = GlidingBar().Height(20).Bind(display.shieldBar);
    // Five sparks, 56 apart and even about the middle of the bar. They start with an alpha of 0
    // and stay unseen until ShieldedDisplay::OnUpdate colours them. Their differing x positions
    // also make them flicker out of step.
    for (const float x : {-112.0F, -56.0F, 0.0F, 56.0F, 112.0F}) {
        bar.Over(Icon("bolt").Tint(Tone::Plain, 0).Size(30).At(Anchor::Center, x, 0).Bind(display.electric));
    }
    return Column({Fact("{T:Region_Shield}", Body().Bind(display.shieldAmount)), bar}).Gap(0.5F);
}

Node ShieldTemplate(ShieldInfoOverlay& display) {
    return Display(display, Tone::Warning,
                   {Heading().Bind(display.infoLabel), ShieldGauge(display), AttackButton(display)});
}

Node BuildingTemplate(BuildingInfoOverlay& display) {
    return Display(
        display, Tone::Warning,
        {
            Column({Heading().Bind(display.infoLabel), CorporationName(TextRole::Body).Bind(display.corpLabel)}).Gap(0),
            ShieldGauge(display),
            AttackButton(display),
        });
}

Node ShipIconTemplate() {
    return Art().Tint(Tone::Text).Size(40);
}

Node Objection(std::string text) {
    return Row({Icon("warning").Tint(Tone::Warning).Size(32),
                Caption(std::move(text)).Tint(Tone::Warning).Wrapped().Grow()})
        .Gap(1.5F);
}

Node FleetTemplate(FleetInfoOverlay& display) {
    const Node bounty = Row({
        Icon("bounty").Tint(Tone::Danger).Size(32),
        Fact("{T:Region_Bounty}", Value().Tint(Tone::Warning).Bind(display.bountyAmount)).Grow(),
    });
    return Display(display, Tone::Danger,
                   {
                       Heading().Tappable().Bind(display.infoLabel).Bind(display.usernameButton),
                       Divider(),
                       Tiles(40, {Template(display.shipIconTemplate, ShipIconTemplate)}),
                       bounty.Bind(display.bountyContainer),
                       Caption().Wrapped().Bind(display.namedText).Bind(display.namedContainer),
                       Objection("{T:Region_TooStrong}").Bind(display.tooStrongMessage),
                       Objection("{T:Region_TooWeak}").Bind(display.tooWeakMessage),
                       AttackButton(display),
                   });
}

Node DisplaysTemplate(RegionView& view) {
    // All displays share this canvas, which is also the one that SelectionDisplay::SetSize finds
    // among its parents to learn the screen's shape.
    return CanvasScreen(DisplayDepth, {})
        .Over(View(view.genericEntityInfoDisplay, GenericTemplate))
        .Over(View(view.fleetInteractionDisplay, FleetTemplate))
        .Over(View(view.shieldInteractionDisplay, ShieldTemplate))
        .Over(View(view.buildingInteractionDisplay, BuildingTemplate))
        .Over(View(view.salvageInteractionDisplay, SalvageTemplate))
        .Over(View(view.resourceInteractionDisplay, ResourceTemplate))
        .Bind(view.uiCanvas);
}

} // namespace

// The view's regionCamera is dereferenced while the list of screens is put together, so it must be
// set before the call.
void AddRegionOverlays(RegionView& view) {
    for (const Node& screen : {
             View(view.overlayManager, LabelsTemplate),
             View(view.offscreenIconManager, IconsTemplate),
             DisplaysTemplate(view),
             Sector::SectorScreen(view.regionCamera->sectorInfoDisplay),
             BattleJoinScreen(view.battleJoinPanel),
         }) {
        Instantiate(screen, &view.Object());
    }
    // Has to follow the loop, since the managers are bound to the view's fields by instantiating
    // their screens.
    view.overlayManager->worldCamera = view.gameCamera;
    // OverlayManager::ShipsDrawn goes through this view's visuals to find the ships that plates
    // keep off.
    view.overlayManager->world = view;
    view.offscreenIconManager->worldCamera = view.gameCamera;
}

} // namespace Com::Brenmoor::Talvane::Regions
