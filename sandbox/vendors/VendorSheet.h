#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Sandbox {

/// What a device's vendor lays over the game when it has something of its own to show: the confirmation of a
/// purchase, the list of achievements. It rises from the bottom edge above everything of the client, as the vendor's
/// sheet does, and the client hears how it was answered only through the service that asked.
class VendorSheet final : public Component {
public:
    using Action = std::function<void()>;

    /// Replaces what the sheet shows; the actions of replaced buttons never run. Without a second label there is
    /// only the one button. Either button closes the sheet before its action runs.
    static void Show(std::string title, std::string message, std::string acceptLabel, Action onAccept,
                     std::optional<std::string> cancelLabel = std::nullopt, Action onCancel = {});
    static bool IsShown();

    Ref<SceneObject> container;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> messageText;
    Ref<InputElement> acceptButton;
    Ref<InputElement> cancelButton;

private:
    static VendorSheet& Instance();

    void OnCreate() override;
    void Choose(bool isAccepted);

    Action onAccept;
    Action onCancel;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
