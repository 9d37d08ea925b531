#include "ui/windows/InterfaceRoot.h"

#include "engine/render/Camera.h"
#include "ui/input/InputCamera.h"
#include "ui/input/PinchGesture.h"
#include "ui/kit/Kit.h"
#include "ui/layout/CameraMatchers.h"
#include "ui/render/CameraScreenCapture.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/PauseWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

/// Above the sky, the world and its overlays.
constexpr int UICameraDepth = 100;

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

Node PlainButtonTemplate() {
    return TextButton().MinWidth(224);
}

Node PrimaryButtonTemplate() {
    return PlainButtonTemplate().Primary();
}

Node GenericPopupTemplate(GenericPopup& popup) {
    const Node content = Column({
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

} // namespace

void CreateInterfaceRoot() {
    SceneObject::Build("UICamera", BuildUICamera);
    Instantiate(View(GenericPopupTemplate).Named("GenericPopup"));
    Instantiate(View(PauseTemplate).Named("PauseWindow"));
}

} // namespace Com::Brenmoor::Talvane
