/*
 * Builds the popup's buttons anew for each showing and ties the popup to the window it was opened
 * over. The static openers all end in Show on the one instance, which OnCreate sets, so the
 * component must exist before they are called. Show records the owner, fills the popup and only
 * then activates the container. Each later window update checks whether the owner is still the
 * current window of its layer.
 */
#include "ui/windows/GenericPopup.h"

#include "runtime/sound/SoundManager.h"
#include "ui/controls/ExternalImage.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Asks the layers from front to back: with windows open in Middle and Back, the one in Middle is
// returned. Null if no layer has a window.
Ref<IWindow> TopmostWindow() {
    for (const WindowLayer layer : {WindowLayer::Overlay, WindowLayer::Front, WindowLayer::Middle, WindowLayer::Back}) {
        if (const Ref<IWindow> window = WindowController::Get(layer)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

void GenericPopup::Open(const PopupDefinition& definition) {
    instance->Show(definition);
}

void GenericPopup::Open(std::string title, std::string message, std::string firstLabel, Action onFirst,
                        std::optional<std::string> secondLabel, Action onSecond, bool playSound) {
    if (playSound) {
        SoundManager::PlayVoice_SystemAlert();
    }
    PopupDefinition definition{.title = std::move(title), .message = std::move(message)};
    definition.buttons.push_back({std::move(firstLabel), std::move(onFirst)});
    if (secondLabel) {
        definition.buttons.push_back({std::move(*secondLabel), std::move(onSecond)});
    }
    Open(definition);
}

void GenericPopup::OpenGenericError(std::string message, Action onAccept) {
    SoundManager::PlayVoice_SystemError();
    Open("{T:Title_Error}", std::move(message), "{T:Button_Accept}", std::move(onAccept));
}

void GenericPopup::OpenGenericConfirm(std::string message, Action onConfirm, Action onReject) {
    SoundManager::PlayVoice_PleaseConfirm();
    // Reject goes first because Show gives the primary look to the last button.
    Open("{T:Title_Confirm}", std::move(message), "{T:Button_Reject}", std::move(onReject), "{T:Button_Accept}",
         std::move(onConfirm));
}

void GenericPopup::Close() {
    instance->container->SetActive(false);
}

bool GenericPopup::IsOpen() {
    // Unlike Open and Close, this may be called before the popup has been created, and is then
    // false.
    return instance && instance->container->IsActiveSelf();
}

void GenericPopup::OnCreate() {
    instance = this;
    WindowController::HandleWindowUpdate.Add(this, &GenericPopup::WindowController_HandleWindowUpdate);
}

void GenericPopup::Show(const PopupDefinition& definition) {
    owner = TopmostWindow();
    for (const Ref<InputElement>& button : std::exchange(buttons, {})) {
        button->Object().SetActive(false);
        button->Object().Destroy();
    }
    for (const auto& button : definition.buttons) {
        // The test compares addresses, not contents, so two buttons with equal labels are still
        // told apart. It works only because the loop variable is a reference into the vector. A
        // single button is also the last and gets the primary look.
        AddButton(button, &button == &definition.buttons.back() ? *primaryButtonPrefab : *buttonPrefab);
    }
    image->Load(definition.imageUri.value_or(""));
    image->Object().SetActive(!image->ImageUri().empty());
    titleText->SetText(definition.title);
    messageText->SetText(definition.message);
    container->SetActive(true);
}

void GenericPopup::AddButton(const PopupDefinition::ButtonDefinition& definition, const InputElement& prefab) {
    const Ref<InputElement> button = CopyOf(prefab, prefab.Object().Parent());
    button->GetInChildren<BaseTextDisplay>()->SetText(definition.label);
    // The action is captured by value, since the definition may be gone by the time of the click.
    button->OnClick.Add([action = definition.onClick] {
        Close();
        if (action) {
            action();
        }
    });
    buttons.push_back(button);
    button->Object().SetActive(true);
}

void GenericPopup::WindowController_HandleWindowUpdate() {
    // An empty token means that no window was open at Show, and such a popup stays until something
    // closes it. An owner that has since been destroyed is a different case: it keeps its token,
    // passes this test and is caught by the next one.
    if (owner.Token().IsEmpty() || !container->IsActiveSelf()) {
        return;
    }
    if (!owner || WindowController::Get(owner->Layer()) != owner) {
        owner = nullptr;
        Close();
    }
}

} // namespace Com::Brenmoor::Talvane
