#pragma once

// The on/off controls.

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class Picture;

/// A control that every tap flips. It holds its value only in what it shows: the owner writes the model's value into it
/// silently, and hears only of the player's own changes.
class FormToggle : public Component {
public:
    /// Gives the new value.
    Event<bool> OnClick;

    /// The one on this object when it is not set.
    Ref<InputElement> inputElement;

    virtual bool IsSelected() const = 0;
    /// Only `asClick` makes a sound and raises `OnClick`, even if nothing changes.
    void SetSelected(bool selected, bool asClick = false);

protected:
    void OnEnable() override;

private:
    virtual void Show(bool selected) = 0;
};

/// One of several choices. It knows nothing of the others, and a second tap deselects it, so the owner sets every
/// button of the group after each change.
class FormRadioButton final : public FormToggle {
public:
    Ref<Picture> pip;

    bool IsSelected() const override;

private:
    void Show(bool selected) override;
};

/// A handle that slides from side to side, a pair of faces, or both.
class FormSwitch final : public FormToggle {
public:
    Ref<Picture> handle;
    Ref<SceneObject> handleOn;
    Ref<SceneObject> handleOff;

    bool IsSelected() const override;

private:
    void Show(bool selected) override;
};

class UITickbox final : public FormToggle {
public:
    Ref<Picture> tickImage;

    bool IsSelected() const override;

private:
    void Show(bool selected) override;
};

} // namespace Com::Brenmoor::Talvane
