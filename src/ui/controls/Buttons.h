#pragma once

// The kinds of button. They differ only in how they draw their state, so views hold them as `GenericButton`.

#include "ui/controls/GenericButton.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class NotificationPip;
class Picture;

/// The usual button: a plate that greys out when disabled, with a picture over it while held and one while highlighted.
class FormButton : public GenericButton {
public:
    Ref<Picture> button;
    // All optional.
    Ref<Picture> highlight;
    Ref<Picture> downState;
    Ref<Picture> icon;
    Ref<BaseTextDisplay> label;

    void SetLabel(const std::string& text) override;
    void SetState(State newState) override;

protected:
    void OnLateUpdate() override;
    void OnDown() override;
    void OnUp() override;

private:
    void Redraw();
};

/// A button whose touch area follows its label.
class FittedButton : public GenericButton {
public:
    Ref<BaseTextDisplay> label;

    void SetLabel(const std::string& text) override;

protected:
    void OnEnable() override;

private:
    void ReAlignBox();
};

/// A label with a pip that lights up while it is the chosen one of its group.
class MiniButton : public FittedButton {
public:
    /// Optional.
    Ref<Picture> pipSprite;

protected:
    void OnLateUpdate() override;
};

/// A label on an inset that flashes.
class NewUIButton : public FittedButton {
public:
    Ref<Picture> insetSprite;
    /// Optional; shown only while highlighted.
    Ref<Picture> highlight;

protected:
    void OnLateUpdate() override;
};

/// An icon of the home screen, with a count badge and a ring that pulses while it is highlighted.
class HudButton : public GenericButton {
public:
    Ref<Picture> background;
    Ref<Picture> icon;
    Ref<Picture> downState;
    // Both optional.
    Ref<Picture> highlight;
    Ref<NotificationPip> notificationPip;

    void SetLabel(const std::string&) override {}
    void SetPip(int count, bool andMore = false) override;

protected:
    void OnLateUpdate() override;

private:
    void Pulse();
};

/// An icon and a label, each optional. It does no work while it is at rest.
class Button : public GenericButton {
public:
    /// Goes black on a click.
    Ref<Picture> icon;
    /// Dips to half grey on a click, and stays there while disabled.
    Ref<Picture> uiIcon;
    Ref<BaseTextDisplay> label;
    /// Shown only while highlighted.
    Ref<Picture> highlight;

    void SetLabel(const std::string& text) override;
    void SetState(State newState) override;

protected:
    void OnLateUpdate() override;

private:
    void UpdateColors();

    float lastFalloff = 0;
};

} // namespace Com::Brenmoor::Talvane
