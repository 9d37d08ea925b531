#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

/// A row that shows whether one way of signing in is linked to the account, and offers to link it. It holds no state,
/// and redraws from the stored account details every frame.
class ConnectionView : public Component {
public:
    Ref<SceneObject> connectedView;
    Ref<SceneObject> notConnectedView;
    Ref<GenericButton> connectButton;

protected:
    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnUpdate() override { Refresh(); }

    virtual bool HasConnection() const = 0;
    virtual void ConnectButton_OnClick() = 0;
    virtual void Refresh();
};

/// The account's e-mail address. Only a player who has one, and so can come back, is offered to log out.
class EmailView final : public ConnectionView {
public:
    Ref<GenericButton> logoutButton;
    Ref<BaseTextDisplay> emailAddress;

protected:
    void OnEnable() override;

    bool HasConnection() const override;
    void ConnectButton_OnClick() override;
    void Refresh() override;

private:
    static void LogoutButton_OnClick();
};

/// An account with a platform, which the scene's sign-in manager links.
/// Where the device has no gaming account, the row says so in place of offering a link.
class PlatformConnectionView : public ConnectionView {
public:
    Ref<SceneObject> unavailableView;

protected:
    void ConnectButton_OnClick() override;
    void Refresh() override;
};

class GooglePlayView final : public PlatformConnectionView {
protected:
    bool HasConnection() const override;
};

/// Opens the platform's list of achievements, signing in and linking the account first if need be. Where the device
/// has no gaming account, the row says so in place of the button.
class GooglePlayAchievementButton final : public Component {
public:
    Ref<GenericButton> showButton;
    Ref<SceneObject> unavailableView;

protected:
    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    static void OnClick();
    /// False if the player is not signed in to the platform.
    static bool ShowGoogleAchievements();
};

} // namespace Com::Brenmoor::Talvane::Startup
