/*
 * Describes the battle screen's header, ship list, ship controls and replay controls as trees of
 * nodes. Each template is given a component and binds the nodes that change to that component's
 * references, through which the component later drives them. Lists and pips add their component to
 * the new object first and describe its tree afterwards, since the description needs something to
 * bind to. Nothing here reads battle data.
 */
#include "battle/hud/HudTemplates.h"

#include "battle/hud/BattleInfoHeader.h"
#include "battle/hud/BattleReplayUI.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/ShipHud.h"
#include "ui/alerts/ToastDock.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/text/TimestampText.h"
#include "world/battle/BattleEntityComponents.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using namespace Kit;

// HardpointBar has nine digit keys and pairs them with pips by position, so a tenth pip could be
// tapped but would have no key.
constexpr int PipCount = 9;
constexpr float PipSide = 92;
// Shared by the cost row under a pip and the charge row under the subsystem button, so that both
// columns come out equally tall.
constexpr float PipFooter = 26;

/// For a name that a player chose.
Node Literal(const Node& label) {
    return label.Configure<BaseTextDisplay>([](BaseTextDisplay& text) { text.SetLiteral(true); });
}

// A dim track with the coloured fill laid over it from the left. Only the fill is bound, so its
// length can change while the track stays whole.
Node Gauge(Tone tone, float height, Ref<SceneObject>& fill) {
    return Swatch(Skin::Flat)
        .Tint(Tone::Line, 0.55F)
        .Height(height)
        .Over(Swatch(Skin::Flat).Tint(tone).Origin(Anchor::Left).Bind(fill));
}

Node ShipRowTemplate(BattleShipListItem& row) {
    const Node state = Column({
        Caption().Tint(Tone::Text).Bind(row.nameText),
        Gauge(Tone::Accent, 4, row.shieldBar),
        Gauge(Tone::Good, 6, row.healthBar),
    });
    // The icon keeps its 32, and the column with the name and the two bars grows into the rest of
    // the row.
    return Row({Art().Size(32).Tint(Tone::Muted).Bind(row.shipTypeIcon), state.Gap(0.25F).Grow()})
        .Padding(1, 0, 1.5F, 0.5F)
        .Height(60)
        .On(Skin::Card)
        .Tappable()
        .Over(Swatch(Skin::Glow).Bind(row.selectionHighlight));
}

/// Where the rows of a list are copied to.
template <class T>
Node Rows(UITemplateList<T>& list, Node (*describe)(T&)) {
    // The description adds T to the template object and builds the tree around it; the step after
    // it fetches that same T to make the list. The other way round there would be no T to fetch.
    // The list is captured by reference, so it must still exist when the template is built.
    return CopyableWidget("Template", [describe](const Site& site) { return describe(site.object.Add<T>()); })
        .Then([&list](const Site& site) { list = UITemplateList<T>(site.object.Get<T>()); });
}

Node GroupTemplate(BattlePlayerGroup& group) {
    const Node title = Row({
        Literal(Value()).Grow().Bind(group.titleText),
        Icon("up").Tint(Tone::Muted).Size(22).Bind(group.collapseIcon),
    });
    // The title alone is bound to collapseInput, so collapsing hangs on the title and not on the
    // panel around the rows.
    return Column({
                      title.Padding(1, 0).Height(44).Tappable().Bind(group.collapseInput),
                      Rows(group.rows, ShipRowTemplate),
                  })
        .Gap(0.5F)
        .Padding(1, 0.5F, 1, 1)
        .On(Skin::Panel)
        .Tappable();
}

Node PipTemplate(HardpointDisplay& pip) {
    // Index 0 is labelled 1 and index 8 is labelled 9, in step with the digit keys. The text is
    // made once, while the pip is being built.
    const Node key = Stack({Caption(std::to_string(pip.hardpointIndex + 1)).Centred()}).Size(28).On(Skin::Bubble);
    const Node tile = ItemTile().Size(PipSide).Bind(pip.icon);
    const Node aimed = Swatch(Skin::Plate).Tint(Tone::Accent, 0.3F).Over(Swatch(Skin::Outline).Tint(Tone::Plain));
    // Over the tile lie the pending tint, the countdown, the aim mark and the key label in the
    // corner. The pending tint and the aim mark are separate nodes, so one can be switched without
    // touching the other.
    const Node face = Stack({tile})
                          .Over(Swatch(Skin::Plate).Tint(Tone::Warning, 0.4F).Bind(pip.firing))
                          .Over(Title().Centred().Bind(pip.label))
                          .Over(aimed.Bind(pip.highlight))
                          .Over(key.At(Anchor::BottomRight, 4, -4));
    const Node cost = Row({Icon("bolt").Tint(Tone::Warning).Size(18), Caption().Bind(pip.energyCost)});
    // The whole column is tappable, so a touch on the energy cost counts as well as one on the
    // tile.
    return Column({face, cost.Gap(0.5F).Justify(Place::Center).Height(PipFooter)}).Gap(0.5F).Tappable();
}

Node AbilityPip(int index) {
    return Widget("Pip", [index](const Site& site) {
        HardpointDisplay& pip = site.object.Add<HardpointDisplay>();
        // Has to be set before PipTemplate runs, because that prints the key label from it.
        pip.hardpointIndex = index;
        return PipTemplate(pip);
    });
}

Node SubsystemButton(HardpointBar& bar) {
    std::vector<Node> charge;
    // One dim cell for each possible unit of charge, with a lit one over it. The lit cells enter
    // subsystemCharge from left to right, and UpdateSubsystem shows the first ones up to the
    // present charge.
    for (int i = 0; i < BattleEntitySubsystemComponent::MaxCharge; ++i) {
        const Node lit = Swatch(Skin::Flat).Tint(Tone::Accent).Bind(bar.subsystemCharge);
        charge.push_back(Swatch(Skin::Flat).Tint(Tone::Line, 0.55F).Height(12).Grow().Over(lit));
    }
    // The icon is 0.78 of 92, about 72, which leaves roughly 10 on each side for the frame to
    // show.
    const Node face = Node("Subsystem")
                          .Size(PipSide)
                          .Over(Art().Bind(bar.subsystemFrame))
                          .Over(Art().Size(0.78F * PipSide).At(Anchor::Center).Bind(bar.subsystemIcon))
                          .Over(Swatch(Skin::Glow).Hidden().Bind(bar.subsystemActiveState));
    return Column({face, Row(std::move(charge)).Gap(0.25F).Height(PipFooter)})
        .Gap(0.5F)
        .Width(PipSide)
        .Tappable()
        .Bind(bar.subsystemButton);
}

Node HardpointBarTemplate(HardpointBar& bar) {
    std::vector<Node> pips;
    for (int i = 0; i < PipCount; ++i) {
        // Pips start hidden, and UpdateAbilities shows those that have an ability once a ship is
        // set. They are bound to one vector in index order, and that order decides which digit key
        // presses which pip.
        pips.push_back(AbilityPip(i).Hidden().Bind(bar.pips));
    }
    return Row({Row(std::move(pips)).Gap(1.5F), Spacer(), SubsystemButton(bar)}).Gap(2);
}

Node EnergyTemplate(APBar& energy) {
    const Node track = Swatch(Skin::Flat)
                           .Tint(Tone::Line, 0.55F)
                           .Height(12)
                           .Over(Swatch(Skin::Flat).Tint(Tone::Warning).Bind(energy.bar));
    // The figures keep a least width of PipSide, so that short ones such as 5/80 do not let the
    // track grow into their place.
    return Row({
        Icon("bolt").Tint(Tone::Warning).Size(24),
        track.MinWidth(160).Grow(),
        Caption().Tint(Tone::Text).RightAligned().MinWidth(PipSide).Bind(energy.energyText),
    });
}

} // namespace

Node InfoHeaderTemplate(BattleInfoHeader& header) {
    // This column is 136 wide whatever the names are; the two names grow into what is left on
    // either side of it.
    const Node middle = Column({
        Value().Tint(Tone::Accent).Centred().Bind(header.battleTypeHeader),
        Caption().Tint(Tone::Text).Centred().With<TimestampText>().Bind(header.timerText),
    });
    return Row({
                   Emblem().Size(56).Bind(header.attackingCorpIcon),
                   Literal(Body()).Grow().Bind(header.attackingCorpName),
                   middle.Gap(0).Width(136),
                   Literal(Body()).RightAligned().Grow().Bind(header.defendingCorpName),
                   Emblem().Size(56).Bind(header.defendingCorpIcon),
               })
        .Padding(1.5F, 0)
        .Size(688, 80)
        .On(Skin::Panel)
        .Tappable();
}

Node ShipListTemplate(BattleShipList& list) {
    // The list copies groups and each group copies ship rows, so Rows is used at two levels, here
    // and in GroupTemplate.
    return Stack({Scroll(Column({Rows(list.groups, GroupTemplate)}))}).Width(312);
}

Node ShipHudTemplate(ShipHud& hud) {
    const Node panel = Panel(Column({View(hud.apBar, EnergyTemplate), View(hud.hardpoints, HardpointBarTemplate)}))
                           .Padding(2, 1.5F, 2, 1);
    // The energy bar fills the panel, but must not make it wider than the buttons.
    // Toasts stand on it, clear of the fight above.
    return Row({panel.Grow(0)}).With<ToastDock>();
}

Node ReplayControlsTemplate(BattleReplayUI& controls) {
    // The speed text has a fixed width, so the buttons beside it stay put when the text changes.
    // The eye icon is bound apart from its button, so that it can be changed on its own.
    return Panel(Row({
                         Icon("replay").Tint(Tone::Accent),
                         Value("{T:Battle_Replay}"),
                         IconButton("slower").Bind(controls.slowerButton),
                         Title().Centred().Width(72).Bind(controls.speedText),
                         IconButton("faster").Bind(controls.fasterButton),
                         ContentButton(Icon("eye").Bind(controls.toggleVisibleIcon))
                             .Padding(0)
                             .Size(Theme::TouchTarget)
                             .Bind(controls.toggleVisibleButton),
                     })
                     .Gap(2))
        .With<ToastDock>();
}

} // namespace Com::Brenmoor::Talvane::Battles
