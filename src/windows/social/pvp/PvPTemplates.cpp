/*
 * Builds the widget tree of the duel window and ties its parts to the fields of PvPChallengeWindow
 * and PvPChallengeSetupView. RegisterPvPWindows hands over ChallengeTemplate, which stacks the
 * setup form, the loading notice and the awaiting pane in one frame. The smaller helpers each
 * return a Node that the larger ones nest, and Bind names the field through which a widget is
 * reached later. No clicks are handled and no duel state is read here; that is left to the code
 * holding the bound fields.
 */
#include "windows/social/pvp/PvPTemplates.h"

#include "base/EnumNames.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Kit.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/dispatch/DispatchFleetRestrictions.h"
#include "views/dispatch/DispatchTemplates.h"
#include "views/dispatch/InstantBattleWindow.h"
#include "windows/social/pvp/PvPChallengeWindow.h"

namespace Com::Brenmoor::Talvane::Windows::PvP {
namespace {

using namespace Kit;

// Tappable goes on the whole column, so a tap on the caption counts as much as one on the picture.
// The callers bind their InputElement to the node returned here.
Node Choice(Node picture, std::string caption) {
    return Column({picture, Caption(std::move(caption)).Centred()})
        .Gap(0.5F)
        .Align(Place::Center)
        .Width(152)
        .Tappable();
}

// The two Bind calls reach different widgets: the inner one the icon alone, the outer one the
// whole tappable column. Both fields come in by reference because the binding has to land in the
// view's own members, not in copies.
Node Category(const char* icon, const char* caption, Ref<Picture>& picture, Ref<InputElement>& button) {
    return Choice(Icon(icon).Size(72).Tint(Tone::Accent).Bind(picture), caption).Bind(button);
}

Node Sector(PvPChallengeSetupView& view, SectorType type) {
    // Every sector is bound to the same two vectors, so a sector's button and picture are told
    // apart by position alone. The type is captured by value, which keeps the lambda valid after
    // this function has returned.
    const Node art = Art().Size(72).Bind(view.sectorIcons).Configure<Picture>([type](Picture& picture) {
        SpriteExtensions::SetSectorTypeIcon(picture, type);
    });
    // The text key is put together from the enum name: a type named Space asks for
    // {T:Sector_SpaceName}. A new sector type therefore needs a text under a key of that form.
    return Choice(art, "{T:Sector_" + EnumName(type) + "Name}").Bind(view.sectorButtons);
}

Node SetupTemplate(PvPChallengeSetupView& view) {
    std::vector<Node> sectors;
    // This order decides the order of the choices on screen and of the bindings to sectorButtons
    // and sectorIcons, which the view expects to follow the sector types. A new enum value gets
    // its choice without a change here.
    for (const SectorType type : EnumValues<SectorType>()) {
        sectors.push_back(Sector(view, type));
    }
    // The subsystem row and the sector block, heading included, have containers of their own, so
    // each can be shown or hidden as a whole.
    return Column({
                      Row({Body("{T:PvP_Opponent}").Tint(Tone::Muted), Title().Literal().Bind(view.setupTargetLabel)})
                          .Gap(2),
                      Section("{T:Dispatch_ShipClasses}"),
                      Row({
                              Category("ShipTypeCorvette", "{T:ShipCategory_CorvetteTitle}", view.corvette,
                                       view.corvetteButton),
                              Category("ShipTypeDestroyer", "{T:ShipCategory_DestroyerTitle}", view.destroyer,
                                       view.destroyerButton),
                              Category("ShipTypeBattleship", "{T:ShipCategory_BattleshipTitle}", view.battleship,
                                       view.battleshipButton),
                              Category("ShipTypeTitan", "{T:ShipCategory_TitanTitle}", view.titan, view.titanButton),
                          })
                          .Justify(Place::Center)
                          .Gap(2),
                      Row({Switch("{T:PvP_Subsystems}").Bind(view.subsystemSwitch)}).Bind(view.subsystemContainer),
                      Column({Section("{T:PvP_Sector}"), Row(std::move(sectors)).Justify(Place::Center).Gap(1)})
                          .Bind(view.sectorTypeContainer),
                      TextButton("{T:PvP_Send}").Primary().Width(320).At(Anchor::Center).Bind(view.setupButton),
                  })
        .Gap(2);
}

// Builds one half of the versus row, for attacker and defender alike. The awaiting and ready texts
// share one place in a Stack and neither starts hidden, so whoever holds the two fields decides
// which is seen. The ship goes in as a template, from which the window's ship list for that side
// can make its entries.
Node Side(std::string caption, Ref<BaseTextDisplay>& name, Ref<SceneObject>& awaiting, Ref<SceneObject>& ready,
          Ref<InstantBattleShipDisplay>& ship, Ref<GenericButton>& select) {
    return Card(Column({
                           Caption(std::move(caption)).Tint(Tone::Muted),
                           Heading().Literal().Bind(name),
                           Stack({
                               Body("{T:PvP_Awaiting}").Tint(Tone::Warning).Bind(awaiting),
                               Body("{T:PvP_Ready}").Tint(Tone::Good).Bind(ready),
                           }),
                           Column({Template(ship, OpponentShipTemplate)}).Gap(1),
                           TextButton("{T:PvP_SelectFleet}").Primary().At(Anchor::Center).Bind(select),
                       })
                    .Gap(1))
        .Padding(2, 1.5F)
        .Grow();
}

// Both calls to Side must pass the fields of one side only, in the same order. The awaiting and
// ready fields have the same type, so swapping them, or mixing attacker with defender, would still
// compile. At the bottom the pending text starts visible and the canceled one hidden.
Node AwaitingTemplate(PvPChallengeWindow& window) {
    return Column({
                      Row({Art().Size(72).Bind(window.sectorTypeIcon),
                           View(window.restrictionDisplay, RestrictionsTemplate).Grow()})
                          .Gap(3),
                      Row({
                              Side("{T:PvP_Attacker}", window.attacker, window.awaitingAttacker, window.attackerReady,
                                   window.attackerShipTemplate, window.attackerSelectFleetButton),
                              Title("VS").Tint(Tone::Accent),
                              Side("{T:PvP_Defender}", window.defender, window.awaitingDefender, window.defenderReady,
                                   window.defenderShipTemplate, window.defenderSelectFleetButton),
                          })
                          .Align(Place::Start)
                          .Gap(2),
                      Row({
                              Body("{T:PvP_Pending}").Tint(Tone::Muted).Bind(window.pendingContainer),
                              Body("{T:PvP_Canceled}").Tint(Tone::Danger).Hidden().Bind(window.canceledContainer),
                              Spacer(),
                              TextButton("{T:PvP_Cancel}").Dangerous().Bind(window.cancelButton),
                          })
                          .Gap(2),
                  })
        .Gap(2);
}

// The three panes lie on top of each other in the Stack, and only the setup form starts visible. A
// pane added here should start hidden too, or it would be drawn over the form.
Node ChallengeTemplate(PvPChallengeWindow& window) {
    return Tutorial<PvPChallenge_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Wide, "{T:Title_PvPChallenge}",
              Scroll(Stack({
                         View(window.setupContainer, SetupTemplate),
                         Notice("hourglass", "{T:PvP_Loading}").Hidden().Bind(window.loadingContainer),
                         AwaitingTemplate(window).Hidden().Bind(window.awaitingContainer),
                     }))
                  .Height(720)));
}

} // namespace

// The templates above are in the unnamed namespace, so other sources can reach them only through
// this call.
void RegisterPvPWindows() {
    RegisterWindow(ChallengeTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::PvP
