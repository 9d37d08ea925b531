#pragma once

#include "engine/scene/Routine.h"
#include "ui/windows/Window.h"

#include <span>

namespace Com::Brenmoor::Talvane {
class BannedUserList;
class FormRadioButton;
class FormSlider;
class FormSwitch;
class ScrollingArea;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

/// Shows and changes the settings of the device and those that the server keeps for the account, and reports on the
/// connections. It holds no setting itself: every control is redrawn from where its setting is stored.
class SettingsWindow final : public Window {
public:
    /// Its start shows the account.
    Ref<ScrollingArea> scrollArea;
    Ref<FormRadioButton> languageEnglishButton;
    Ref<FormRadioButton> languageSpanishButton;
    Ref<FormSwitch> musicVolumeButton;
    Ref<FormSlider> globalVolumeSlider;
    Ref<BaseTextDisplay> globalVolumeText;
    Ref<FormSwitch> chatTranslationButton;
    Ref<FormSwitch> battleVoiceButton;
    Ref<FormSwitch> generalVoiceButton;
    Ref<FormSwitch> autoSendChatSwitch;
    /// On while performance mode is off.
    Ref<FormSwitch> performanceModeSwitch;

    Ref<FormSwitch> mailNotificationButton;
    Ref<FormSwitch> droneNotificationsButton;
    Ref<FormSwitch> corpNotificationsButton;
    /// On while calling for aid is off.
    Ref<FormSwitch> callForAidSwitch;
    Ref<FormSwitch> personalReplaySwitch;
    Ref<BannedUserList> bannedUserList;

    Ref<BaseTextDisplay> stationPingText;
    Ref<BaseTextDisplay> battlePingText;
    Ref<BaseTextDisplay> regionPingText;
    Ref<BaseTextDisplay> fpsText;
    Ref<BaseTextDisplay> versionText;

    /// Milliseconds as the next whole number, in green, yellow or red.
    static std::string PingLabel(double ping);

protected:
    void OnEnable() override;

private:
    enum class KeptBy { Device, Server };

    /// Ties a switch to its setting.
    struct Toggle {
        Ref<FormSwitch> SettingsWindow::*control;
        bool (*read)();
        void (*write)(bool isOn);
        KeptBy keptBy = KeptBy::Device;
    };

    static std::span<const Toggle> Toggles();
    static void UpdateNotifications();
    static Routine SendSoon();

    void Toggle_OnClick(const Toggle& toggle, bool isOn);
    void ChooseLanguage(const std::string& isoCode);
    void GlobalVolumeSlider_OnUpdate(float volume);
    void UpdateRadioGroup();
    Routine RefreshFigures();
    void UpdatePing();

    /// A setting of the account has changed and has not been sent yet.
    static inline bool isAwaitingUpdate = false;
};

} // namespace Com::Brenmoor::Talvane::Startup
