/*
 * Describes the battle join screen and the totem objects as code, in place of stored scenes. The
 * templates build node trees and bind their widgets to fields of the panel or label they are
 * given, so that the components can later fill in text and react to buttons. The two Build
 * functions assemble scene objects and are reached through the resource names that RegisterTotems
 * ties to them. TotemInvasionVisual::Create asks for one of those names, so registration has to
 * come before it.
 */
#include "views/region/totems/TotemTemplates.h"

#include "battle/effects/looks/Sprays.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Resources.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/shapes/RangeRing.h"
#include "views/region/totems/BattleJoinPanel.h"
#include "views/region/totems/TotemInvasionVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

using namespace Kit;

/// Over the HUD and the chat, and under the profiles that its names open.
constexpr float JoinPanelDepth = Depth::Drawer - 1.6F;

Node FleetItemTemplate(BattleJoinFleetItem& item) {
    const Node names = Column({
        PlayerName().Bind(item.usernameLabel),
        CorporationName(TextRole::Caption).Bind(item.corporationLabel),
    });
    return Card(Row({names.Gap(0).Grow(), Strength(Value().Bind(item.strengthLabel))})).Padding(2, 1);
}

// Serves both sides of the battle. The title and button are passed in, while all bindings go to
// the given side, so the two columns cannot share a widget.
Node SideColumn(BattleJoinPanel::SideView& side, std::string title, Node button) {
    const Node header = Row({
        Emblem().Size(72).Bind(side.corpIcon),
        Column({Caption(std::move(title)), CorporationName(TextRole::Heading).Bind(side.corp)}).Gap(0).Grow(),
    });
    const Node note =
        Row({Icon("lock").Tint(Tone::Warning).Size(24), Caption("{T:Region_AlliesOnly}").Tint(Tone::Warning)});
    // The list, the note's row and the header have fixed heights. The button therefore stays at
    // the same place however many fleets are listed and whether or not the note is shown.
    return Column({
                      header.Gap(2).Height(80),
                      Well(Scroll(Column({Template(side.fleetItemTemplate, FleetItemTemplate)}))).Height(300),
                      Stack({note.At(Anchor::Center).Bind(side.alliesOnly)}).Height(28),
                      button.Bind(side.joinButton),
                  })
        .Grow();
}

Node JoinPanelTemplate(BattleJoinPanel& panel) {
    const Node sides = Row({
        SideColumn(panel.attackers, "{T:Region_Attackers}", IconTextButton("attack", "{T:Region_JoinAttack}")),
        SideColumn(panel.defenders, "{T:Region_Defenders}", IconTextButton("defend", "{T:Region_JoinDefense}")),
    });
    return BareFrame({.closeButton = &panel.closeButton}, FrameSize::Medium, "{T:Region_BattleTitle}", {}, sides.Gap(3))
        .Hidden();
}

Node InvasionLabelTemplate(InvasionTotemOverlay& label) {
    const Node plate = Row({
        Icon("skull").Tint(Tone::Danger).Size(48),
        Column({Value().Bind(label.nameLabel), Caption().Tint(Tone::Warning).Bind(label.timerLabel)}).Gap(0),
    });
    // The gate stands on the totem, so the plate keeps well above that point.
    return Node("Invasion")
        .Over(plate.Gap(1.5F)
                  .Padding(2, 1)
                  .On(Skin::Panel)
                  .At(Anchor::Top, 0, 150)
                  .Origin(Anchor::Bottom)
                  .Bind(label.plate))
        .Configure<UiRect>([](UiRect& area) {
            // Both anchors lie on the same corner, so the area does not stretch with its parent,
            // and leaving the layout keeps the canvas from moving it. Its position is then free
            // for the overlay manager, which follows the totem.
            area.SetIgnoresLayout(true);
            area.SetAnchors({0, 0}, {0, 0});
        })
        .Hidden();
}

void BuildInvasion(Totems::TotemInvasionVisual& invasion) {
    using namespace Battles;
    // Built on the first call and shared by the invasions that come after, so a change to it shows
    // on all of them.
    static const SpraysPtr rift = Share({
        {.shape = SparkShape::Ring,
         .color = Hue::Violet,
         .size = {10, 44},
         .life = 4,
         .count = 2,
         .opacity = 0.45F,
         .flat = true,
         .loop = true},
        {.shape = SparkShape::Comet,
         .color = Hue::Magenta,
         .size = {0.9F, 0.4F},
         .life = 2.5F,
         .count = 18,
         .reach = -24,
         .stretch = 5,
         .loop = true},
    });
    AddBurst(invasion.Object(), rift);
    // Creates the label under the invasion's own object and fills the overlay field. Set relies on
    // that field when it moves the label to the overlay canvas.
    Instantiate(View(invasion.overlay, InvasionLabelTemplate), &invasion.Object(), Surface::Canvas);
}

void BuildTotem(RegionTotemVisual& totem) {
    totem.Object().SetLayer(Layer::World);
    RangeRing& ring = totem.Add<RangeRing>();
    ring.ringMaterial = ring.circleMaterial = Material::Default();
    // The ring exists from the start but stays off until something enables it.
    ring.SetEnabled(false);
}

} // namespace

Node BattleJoinScreen(Ref<BattleJoinPanel>& panel) {
    return WorldScreen(JoinPanelDepth, {View(panel, JoinPanelTemplate)});
}

void RegisterTotems() {
    Resources::Register<RegionTotemVisual>(RegionTotemVisual::ResourceName, BuildTotem);
    Resources::Register<Totems::TotemInvasionVisual>(Totems::TotemInvasionVisual::ResourceName, BuildInvasion);
}

} // namespace Com::Brenmoor::Talvane::Regions
