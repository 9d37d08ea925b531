#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class ExternalImage;
class InputElement;
class IWindow;

/// The one message popup, above every window. It keeps no queue: opening it while it is open replaces what it shows,
/// and the actions of the replaced buttons never run. It belongs to the topmost window open when it was shown, and
/// closes when that window does, since its buttons act on it.
class GenericPopup : public Component {
public:
    using Action = std::function<void()>;

    struct PopupDefinition {
        struct ButtonDefinition {
            std::string label;
            /// Runs after the popup has closed, so it may open it again. May be empty.
            Action onClick;
        };

        std::string title;
        std::string message;
        std::optional<std::string> imageUri;
        std::vector<ButtonDefinition> buttons;
    };

    static inline Ref<GenericPopup> instance;

    Ref<SceneObject> container;
    Ref<InputElement> buttonPrefab;
    /// The look of the last button, which is the one that accepts.
    Ref<InputElement> primaryButtonPrefab;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> messageText;
    Ref<ExternalImage> image;

    static void Open(const PopupDefinition& definition);
    /// There is a second button only with a second label.
    static void Open(std::string title, std::string message, std::string firstLabel, Action onFirst = {},
                     std::optional<std::string> secondLabel = std::nullopt, Action onSecond = {},
                     bool playSound = true);
    static void OpenGenericError(std::string message, Action onAccept = {});
    static void OpenGenericConfirm(std::string message, Action onConfirm, Action onReject = {});
    static void Close();
    static bool IsOpen();

protected:
    void OnCreate() override;

private:
    void Show(const PopupDefinition& definition);
    void WindowController_HandleWindowUpdate();
    void AddButton(const PopupDefinition::ButtonDefinition& definition, const InputElement& prefab);

    std::vector<Ref<InputElement>> buttons;
    /// Empty for a popup shown while no window was open.
    Ref<IWindow> owner;
};

} // namespace Com::Brenmoor::Talvane
