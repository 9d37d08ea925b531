#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class InputElement;
class Picture;

/// The scene's one tooltip: a box of text whose arrow points at a target. It follows the target, turns away from the
/// edges of the screen, and goes at the next touch.
class ToolTip : public Component {
public:
    /// In world units: the gap between box and target, and how far the arrow stays from the box's ends.
    static constexpr float ArrowHeight = 0.2F;
    static constexpr float ArrowWidth = 0.2F;

    static inline Ref<ToolTip> instance;

    Ref<InputElement> cancelInput;
    Ref<SceneObject> container;
    Ref<BaseTextDisplay> message;
    /// Its layout sizes it around the message.
    Ref<Picture> background;
    /// Points down, at rest.
    Ref<Picture> arrow;

    static void Show(const std::string& text, SceneObject& target);
    void Hide();
    /// For developers: shows the present message, pointing at itself.
    void Test();

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnLateUpdate() override { Align(); }

private:
    void Align();

    Ref<SceneObject> target;
};

/// Shows a tooltip when its object is tapped.
class ToolTipButton : public Component {
public:
    /// Without one it does nothing.
    std::string message;

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

} // namespace Com::Brenmoor::Talvane
