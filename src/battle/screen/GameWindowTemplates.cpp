/*
 * Assembles the battle screen once, hidden, and gives it to the `WorldController`.
 * `BuildBattleScreen` adds the window, the scene, the HUD and the interactions in that order,
 * since each step reads fields that an earlier one has set. The templates bind their nodes to
 * fields of `GameWindow`, which from then on shows, hides and fills them.
 */
#include "battle/BattleScene.h"
#include "battle/GameWorld.h"
#include "battle/cameras/TacticalCamera.h"
#include "battle/hud/BattleInfoHeader.h"
#include "battle/hud/BattleReplayUI.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/HudTemplates.h"
#include "battle/hud/ShipHud.h"
#include "battle/orders/AbilityInteractionManager.h"
#include "battle/orders/GeneralInteractionManager.h"
#include "battle/orders/ReplayInteractionManager.h"
#include "battle/screen/BattleResultPopup.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "tutorials/BattleTutorial.h"
#include "ui/alerts/ToastFreeArea.h"
#include "ui/kit/Kit.h"
#include "ui/layout/SafeAreaRect.h"
#include "views/WorldController.h"
#include "views/entities/TargetLine.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using namespace Kit;

// The room that the header and the ship's controls take at the edges of the screen, in steps.
constexpr float BelowHeader = 11;
constexpr float AboveControls = 24;
/// The right list keeps its scroll bar in the margin, so that its rows end where the buttons above them do.
constexpr float ScrollBarRoom = 1.5F;
/// In world units: keeps the nearest ships clear of the controls, towards which the tilted view pushes them.
constexpr float LookBelowShips = -8;

// Starts hidden, so that nothing flashes up before `GameWindow` has decided whether the banner
// applies.
Node Banner(const char* icon, std::string text, Tone tone) {
    return Row({Icon(icon).Tint(tone).Size(28), Body(std::move(text)).Tint(tone)})
        .Gap(1.5F)
        .Padding(2.5F, 1)
        .On(Skin::Panel)
        .Hidden();
}

Node TopRow(GameWindow& window) {
    // The icon is bound apart from its button, because `OnUpdate` tints it by camera mode while
    // the button only reports clicks.
    const Node camera = ContentButton(Icon("camera").Bind(window.cameraToggleIcon)).Padding(0).Size(Theme::TouchTarget);
    const Node tools = Row({
        IconTextButton("defend", "{T:Battle_CallForAid}").Primary().Width(200).Bind(window.callForAidButton),
        camera.Bind(window.cameraToggleButton),
    });
    const Node middle = Column({
        View(window.infoHeader, InfoHeaderTemplate),
        Banner("eye", "{T:Battle_Spectating}", Tone::Muted).Bind(window.spectatorUI),
        Banner("check", "{T:Battle_AidCalled}", Tone::Good).Bind(window.callForAidSuccess),
    });
    // Toasts keep below these, in every state of the screen; the ship's controls at the foot are a dock for them.
    return Stack({
        IconTextButton("exit", "{T:Battle_Leave}").With<ToastFreeArea>().At(Anchor::TopLeft).Bind(window.exitButton),
        middle.Align(Place::Center).With<ToastFreeArea>().At(Anchor::Top),
        tools.With<ToastFreeArea>().At(Anchor::TopRight),
    });
}

// Needs `window.world` to be set already. The ship's controls and the replay controls share the
// foot of the screen and both start hidden; the window shows the former for a selected ship in the
// player's live battle, and the latter in a replay.
Node HudTemplate(GameWindow& window) {
    const Node lists = Row({
        View(window.leftShipList, ShipListTemplate),
        Spacer(),
        View(window.rightShipList, ShipListTemplate),
    });
    const Node replayControls = View(ReplayControlsTemplate).Configure<BattleReplayUI>([&window](BattleReplayUI& ui) {
        ui.replayController = window.world->replayController;
    });
    // The negative padding of the lists reaches 1.5 steps into the outer padding of 2, so their
    // scroll bar ends half a step from the edge of the safe area.
    const Node content = Stack({
        lists.Align(Place::Stretch).Padding(0, BelowHeader, -ScrollBarRoom, AboveControls),
        TopRow(window),
        View(window.selfShip, ShipHudTemplate).At(Anchor::Bottom).Hidden(),
        replayControls.At(Anchor::Bottom).Hidden().Bind(window.battleReplayUI),
        Banner("hourglass", "{T:Battle_AwaitingStart}", Tone::Text)
            .At(Anchor::Center)
            .Bind(window.awaitingStartContainer),
    });
    // `content` is captured by value, since the builder can run after this function has returned.
    // The canvas fills the screen, and only the content is held inside the safe area.
    return Widget("Hud", [content](const Site& site) {
        return CanvasScreen(Depth::Hud, {}).Over(content.Padding(2).Bind(site.object.Add<SafeAreaRect>().SafeRect));
    });
}

// Adds the interaction beside the window and gives it the way back to it, through which it reads
// the selection.
template <class Interaction>
Interaction& AddInteraction(GameWindow& window) {
    Interaction& interaction = window.Add<Interaction>();
    interaction.gameWindow = window;
    return interaction;
}

void BuildBattleScreen(SceneObject& root) {
    // `GameWindow::OnEnable` uses lists, buttons and the world, which are set further down, so the
    // root has to be inactive before the window is added.
    root.SetActive(false);
    root.SetLayer(Layer::World);
    GameWindow& window = root.Add<GameWindow>();
    root.Add<BattleTutorial>();

    // Comes before the HUD, whose template takes the replay controller from `window.world`.
    const BattleScene scene = BattleScene::Add(root);
    window.world = scene.world;
    window.gameCamera = scene.gameCamera;
    window.cameraTracker = scene.cameraTracker;
    window.recordingCamera = scene.camera;
    window.recordingListener = scene.listener;
    window.cameraTracker->centerOffset = LookBelowShips;
    Instantiate(HudTemplate(window), &root);

    window.generalInteraction = AddInteraction<GeneralInteractionManager>(window);
    window.generalInteraction->movementLine = TargetLine::Create(&root, Color::White());
    // Called once the line exists, so that the screen starts with no movement under way.
    window.generalInteraction->EndMovement();
    window.abilityInteraction = AddInteraction<AbilityInteractionManager>(window);
    // `selfShip` is filled by instantiating the HUD, so this cannot move above that step.
    window.abilityInteraction->hardpoints = window.selfShip->hardpoints;
    window.replayInteraction = AddInteraction<ReplayInteractionManager>(window);
}

} // namespace

// The popup is registered along with the screen, so its template is known before any battle can
// end.
void CreateBattleScreen() {
    Windows::RegisterBattleResultPopup();
    WorldController::Attach(WorldView::Battle, SceneObject::Build("BattleScreen", BuildBattleScreen));
}

} // namespace Com::Brenmoor::Talvane::Battles
