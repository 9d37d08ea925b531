#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/IWindow.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class InputElement;

/// The base of every window. A window is open while its object is active, and reports both changes to the
/// `WindowController`. Overrides of the hooks call the base first.
class Window : public Component, public IWindow {
public:
    WindowLayer layer = WindowLayer::Back;
    /// Optional.
    Ref<InputElement> closeButton;
    Ref<BaseTextDisplay> titleText;
    /// A window that was made for one showing is destroyed when it is hidden.
    bool isResource = false;

    WindowLayer Layer() const final { return layer; }
    SceneObject& AttachedObject() const final { return Object(); }

    /// A window that closed itself while it was being filled is never opened.
    bool IsDiscarded() const { return isDiscarded; }

    void SetTitle(const std::string& title, const std::optional<std::string>& subTitle = std::nullopt);

    /// What the close button does.
    virtual void OnClickClose() { Close(); }
    /// The back button and the stack hide a window without calling this; only `OnDisable` sees every closing.
    void Close() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AlignZToLayer();

    bool isDiscarded = false;
};

} // namespace Com::Brenmoor::Talvane
