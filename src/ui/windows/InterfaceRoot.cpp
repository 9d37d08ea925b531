/*
 * Builds the lasting parts of the interface: the UI camera, the message popup, the pause window,
 * the tooltip, the toasts and the object that carries the window controller. Each template
 * describes a tree of nodes and binds some of them to the fields of the component it is given.
 * That component then works through those fields and needs to know nothing of the layout.
 */
#include "ui/windows/InterfaceRoot.h"

#include "engine/render/Camera.h"
#include "tutorials/HelpPrompts.h"
#include "ui/alerts/AlertGenericPopup.h"
#include "ui/alerts/AlertTemplates.h"
#include "ui/controls/ExternalImage.h"
#include "ui/controls/ToolTip.h"
#include "ui/input/InputCamera.h"
#include "ui/input/PinchGesture.h"
#include "ui/kit/Kit.h"
#include "ui/layout/CameraMatchers.h"
#include "ui/render/CameraScreenCapture.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/RewardTemplates.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

/// Above the sky, the world and its overlays.
constexpr int UICameraDepth = 100;

// Layer::UI is named twice, for what the camera draws and for what InputCamera hears. The two must
// agree, or controls would be visible but deaf to touch.
void BuildUICamera(SceneObject& object) {
    object.SetTag(std::string(Camera::MainTag));
    object.SetPosition({0, 0, -50});
    Camera& camera = object.Add<Camera>();
    camera.SetDepth(UICameraDepth);
    camera.SetLayers(Layer::UI);
    object.Add<UICameraScaler>();
    object.Add<InputCamera>(Layer::UI, InputCamera::Mode::TwoD);
    object.Add<PinchGesture>();
    object.Add<CameraScreenCapture>();
}

// A lone button grows to 264 and no further, while several divide the row down to the width of a
// touch target. There is no label here because GenericPopup::AddButton sets one on each copy.
Node PlainButtonTemplate() {
    // The server decides how many buttons an alert has, so they share the row.
    return TextButton().Grow().MinWidth(Theme::TouchTarget).MaxWidth(264);
}

Node PrimaryButtonTemplate() {
    return PlainButtonTemplate().Primary();
}

// The row holds the two button templates, and AddButton puts its copies under the template's
// parent, so the real buttons land in this row and take its gap and centring. The image starts
// hidden, and Show decides each time whether it appears.
Node GenericPopupTemplate(GenericPopup& popup) {
    const Node content = Column({
                                    DownloadedImage().Size(576, 288).At(Anchor::Center).Hidden().Bind(popup.image),
                                    Paragraph().Centred().WithLinks().Bind(popup.messageText),
                                    Row({
                                            Template(popup.buttonPrefab, PlainButtonTemplate),
                                            Template(popup.primaryButtonPrefab, PrimaryButtonTemplate),
                                        })
                                        .Justify(Place::Center)
                                        .Gap(2),
                                })
                             .Gap(4)
                             .Padding(2, 2, 2, 1);
    // The title is bound instead of written here, since it changes with each showing. The
    // container must start hidden, as GenericPopup::IsOpen goes by its active state.
    return WorldScreen(
        Depth::Popup,
        {BareFrame({&popup.titleText}, FrameSize::Small, "", {}, content).Hidden().Bind(popup.container)});
}

Node PauseTemplate(PauseWindow& pause) {
    const Node content = Column({
                                    TextButton("{T:Pause_Resume}").Primary().Bind(pause.closeButton),
                                    TextButton("{T:Pause_FullScreen}").Bind(pause.fullscreenButton),
                                    TextButton("{T:Pause_Windowed}").Bind(pause.windowButton),
                                    TextButton("{T:Pause_Exit}").Dangerous().Bind(pause.exitButton),
                                })
                             .Gap(2)
                             .Padding(12, 2);
    return WorldScreen(
        Depth::Pause, {BareFrame({}, FrameSize::Small, "{T:Pause_Title}", {}, content).Hidden().Bind(pause.container)});
}

// The box lies over the cancel area and is tappable itself, so a tap on the bubble can be told
// from one beside it. Centred on the container, the area of 8000 reaches 4000 units to each side.
Node ToolTipTemplate(ToolTip& tip) {
    // Far larger than any screen, wherever the box is. The touch goes on to what lies behind.
    const Node cancelArea = Node("Cancel").Size(8000).Tappable().Bind(tip.cancelInput);
    const Node box = Stack({Paragraph().Centred().MaxWidth(480).Bind(tip.message)})
                         .Padding(2.5F, 2)
                         .On(Skin::Bubble)
                         .Tappable()
                         .Bind(tip.background)
                         .Over(Swatch(Skin::Pointer).Tint(Tone::Accent).Size(26).At(Anchor::Center).Bind(tip.arrow));
    const Node container = Node("Container").Over(cancelArea.At(Anchor::Center)).Over(box.At(Anchor::Center));
    // The fields are bound only when the nodes are built, so cancelInput is first touched in this
    // later step.
    return Node("ToolTip").Over(container.Hidden().Bind(tip.container)).Then([&tip](const Site& site) {
        tip.cancelInput->ConsumeInput = false;
        site.object.SetPosition({0, 0, Depth::ToolTip});
    });
}

} // namespace

void CreateInterfaceRoot() {
    RegisterRewardPopups();
    SceneObject::Build("UICamera", BuildUICamera);
    Instantiate(View(GenericPopupTemplate).Named("GenericPopup").With<AlertGenericPopup>());
    Instantiate(View(PauseTemplate).Named("PauseWindow"));
    Instantiate(View(ToolTipTemplate).Named("ToolTip"));
    Instantiate(ToastScreen());
    CreateHelpPrompts();
    // The controller comes last, so that the popup and the toast screen are in place before it
    // starts to follow links and raise toasts. Its object is also the parent of the windows it
    // loads.
    SceneObject::Create("Windows").Add<GameWindowController>();
}

} // namespace Com::Brenmoor::Talvane
