/*
 * Connects the controls of the settings window with the stores behind them and keeps its figures
 * current. A click writes to the store first, and then all switches and radio buttons are redrawn
 * from the stores, so a control cannot drift from its setting. The Toggles table drives
 * subscribing, writing and redrawing alike. Changes kept by the server are also marked in a static
 * flag and sent after a short delay, by a routine that does not depend on the window. A separate
 * routine rewrites pings, frame rate and version while the window is enabled.
 */
#include "startup/settings/SettingsWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/SecondaryClient.h"
#include "client/StaticClients.h"
#include "client/managers/UserSettingsManager.h"
#include "engine/scene/Scene.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/FPSManager.h"
#include "runtime/GameSettings.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/LanguageCode.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

// Long enough to gather several clicks into one message. With clicks at 0 and 0.4 seconds, the
// routine ending at 1.0 sends both changes, and the one ending at 1.4 finds nothing left to send.
constexpr double SendDelaySeconds = 1;
constexpr double FigureRefreshSeconds = 0.1;

// Both limits are inclusive: 150 is still good and 500 still fair.
constexpr double SlowestGoodPing = 150;
constexpr double SlowestFairPing = 500;
constexpr std::string_view GoodPingColor = "#00FF00";
constexpr std::string_view FairPingColor = "#FFEB04";
constexpr std::string_view PoorPingColor = "#FF0000";

// Choosing a language and marking the chosen radio button both go through this code, so the two
// cannot disagree in spelling.
std::string English() {
    return LanguageCode::ISOCode(SystemLanguage::English);
}

std::string Spanish() {
    return LanguageCode::ISOCode(SystemLanguage::Spanish);
}

// With the member as a template argument, each instance is a plain function without captures,
// which is what the function pointers in Toggle require.
template <bool UserNotificationsSettings::*Kind>
bool IsNotified() {
    return UserSettingsManager::NotificationSettings().*Kind;
}

template <bool UserNotificationsSettings::*Kind>
void SetNotified(bool isOn) {
    UserSettingsManager::NotificationSettings().*Kind = isOn;
}

// The tag is translated at once and the figure is put in for the placeholder named a. The label
// therefore receives finished text, and whoever changes the language must call this again.
void ShowFigure(BaseTextDisplay& label, std::string_view tag, std::string figure) {
    label.SetText(Translation::TranslateString(tag, "a", std::move(figure)));
}

// The client is tested for null before it is asked anything. Without a connection the dashes stand
// in for a number, and they carry no colour.
template <class Client>
std::string PingOf(const Ref<Client>& client) {
    return client && client->IsConnected() ? SettingsWindow::PingLabel(client->AvgPing()) : "--";
}

/// Labels keep the language they were written in, and the home screen's are written only once.
void RetranslateLabels() {
    for (const std::unique_ptr<SceneObject>& root : Scene::Roots()) {
        // Inactive labels are included, so that windows and pages which are hidden now show the
        // new language when they appear.
        for (const Ref<BaseTextDisplay>& label : root->GetAllInChildren<BaseTextDisplay>(Inactive::Include)) {
            if (label->OriginalText().find("{T:") != std::string::npos) {
                label->Translation_OnCurrentLanguageChanged();
            }
        }
    }
}

} // namespace

// The colour is chosen from the exact value, and the number is derived separately. Thus 150 gives
// 151 in green, while 150.5 also gives 151 but in yellow. A whole number moves up as well, so 0 is
// shown as 1. The saturating cast keeps an enormous value within the range of int.
std::string SettingsWindow::PingLabel(double ping) {
    const std::string_view color = ping <= SlowestGoodPing   ? GoodPingColor
                                   : ping <= SlowestFairPing ? FairPingColor
                                                             : PoorPingColor;
    return StringExtensions::SetColorTag(std::to_string(SaturatingCast<int>(std::trunc(ping) + 1)), color);
}

void SettingsWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(UserSettingsManager::OnSettingsUpdated, &SettingsWindow::UpdateRadioGroup);
    WhileEnabled(languageEnglishButton->OnClick, [this] { ChooseLanguage(English()); });
    WhileEnabled(languageSpanishButton->OnClick, [this] { ChooseLanguage(Spanish()); });
    WhileEnabled(globalVolumeSlider->OnValueChanged, &SettingsWindow::GlobalVolumeSlider_OnUpdate);
    for (const Toggle& toggle : Toggles()) {
        // Capturing the toggle by reference is sound because it refers to an element of a static
        // table, which outlives every window.
        WhileEnabled((this->*toggle.control)->OnClick, [this, &toggle](bool isOn) { Toggle_OnClick(toggle, isOn); });
    }

    UpdateRadioGroup();
    globalVolumeSlider->SetValue(GameSettings::AudioVolume());
    // Called directly as well, so that the volume label is written even if setting the slider to
    // the value it already has raises no event.
    GlobalVolumeSlider_OnUpdate(GameSettings::AudioVolume());
    StartRoutine(RefreshFigures());
}

std::span<const SettingsWindow::Toggle> SettingsWindow::Toggles() {
    using Self = SettingsWindow;
    using Notify = UserNotificationsSettings;
    // Each entry must read and write in the same sense: where the switch shows the opposite of the
    // setting, both functions negate. Music is on for any volume above zero, but switching it on
    // always sets 1, so a volume of 0.4 is not restored after off and on. Entries that name no
    // keeper belong to the device and are never sent.
    static constexpr Toggle All[] = {
        {&Self::musicVolumeButton, [] { return SoundManager::MusicVolume() > 0; },
         [](bool isOn) { SoundManager::SetMusicVolume(isOn ? 1 : 0); }},
        {&Self::chatTranslationButton, GameSettings::ChatTranslationEnabled, GameSettings::SetChatTranslationEnabled},
        {&Self::generalVoiceButton, GameSettings::GeneralVoiceEnabled, GameSettings::SetGeneralVoiceEnabled},
        {&Self::battleVoiceButton, GameSettings::BattleVoiceEnabled, GameSettings::SetBattleVoiceEnabled},
        {&Self::autoSendChatSwitch, GameSettings::AutoSendChat, GameSettings::SetAutoSendChat},
        {&Self::performanceModeSwitch, [] { return !FPSManager::PerformanceMode(); },
         [](bool isOn) { FPSManager::SetPerformanceMode(!isOn); }},
        {&Self::mailNotificationButton, IsNotified<&Notify::mail>, SetNotified<&Notify::mail>, KeptBy::Server},
        {&Self::droneNotificationsButton, IsNotified<&Notify::drones>, SetNotified<&Notify::drones>, KeptBy::Server},
        {&Self::corpNotificationsButton, IsNotified<&Notify::corpMessage>, SetNotified<&Notify::corpMessage>,
         KeptBy::Server},
        {&Self::callForAidSwitch, [] { return !UserSettingsManager::CallForAid(); },
         [](bool isOn) { UserSettingsManager::SetCallForAid(!isOn); }, KeptBy::Server},
        {&Self::personalReplaySwitch, UserSettingsManager::ShowReplays, UserSettingsManager::SetShowReplays,
         KeptBy::Server},
    };
    return All;
}

void SettingsWindow::UpdateNotifications() {
    isAwaitingUpdate = true;
    // On the scheduler, since the window may close meanwhile.
    CoroutineSurrigate::StartNow(SendSoon());
}

/// The first of these to end sends all the changes made so far, and leaves nothing for the others.
Routine SettingsWindow::SendSoon() {
    co_await Wait::RealSeconds(SendDelaySeconds);
    // The order of the two tests matters. If the player is not logged in, the exchange is not
    // reached and the flag stays set, so the change goes out with the next send that succeeds in
    // reaching this point.
    if (ClientManager::IsConnectedAndLoggedIn() && std::exchange(isAwaitingUpdate, false)) {
        // The values are read now and not at the time of the click, so the last state wins. Both
        // requests are sent even if only one kind of setting changed.
        ClientManager::UpdateNotificationSettingsRequest(UserSettingsManager::NotificationSettings());
        ClientManager::UpdatePlayerSettingsRequest(UserSettingsManager::CallForAid(),
                                                   UserSettingsManager::ShowReplays());
    }
}

// The setting is written before the delayed send is started and before the redraw, since both read
// it back from the store.
void SettingsWindow::Toggle_OnClick(const Toggle& toggle, bool isOn) {
    toggle.write(isOn);
    if (toggle.keptBy == KeptBy::Server) {
        UpdateNotifications();
    }
    UpdateRadioGroup();
}

void SettingsWindow::ChooseLanguage(const std::string& isoCode) {
    GameSettings::SetLanguage(isoCode);
    // Must come before the labels, figures and radio buttons below, because all of them are worked
    // out from the current language.
    Translation::SetCurrentLanguage(isoCode);
    RetranslateLabels();
    // The figures are written out in full, so they are written again.
    UpdatePing();
    GlobalVolumeSlider_OnUpdate(GameSettings::AudioVolume());
    UpdateRadioGroup();
}

void SettingsWindow::GlobalVolumeSlider_OnUpdate(float volume) {
    GameSettings::SetAudioVolume(volume);
    // The volume is read back from the store, so the label shows what was kept. The clamp affects
    // only the label: 0.35 is shown as 35, and nothing goes above 100.
    const float percent = std::clamp(GameSettings::AudioVolume(), 0.0F, 1.0F) * 100;
    ShowFigure(*globalVolumeText, "{T:Settings_Volume}", DisplayFormat("{0:N0}", percent));
}

// If the current language is neither of the two, neither button is selected.
void SettingsWindow::UpdateRadioGroup() {
    languageEnglishButton->SetSelected(Translation::CurrentISOCode() == English());
    languageSpanishButton->SetSelected(Translation::CurrentISOCode() == Spanish());
    for (const Toggle& toggle : Toggles()) {
        (this->*toggle.control)->SetSelected(toggle.read());
    }
}

// Runs about ten times a second and ends by itself at the first check after the window is
// disabled. OnEnable starts a new one each time.
Routine SettingsWindow::RefreshFigures() {
    while (IsActiveAndEnabled()) {
        UpdatePing();
        co_await Wait::RealSeconds(FigureRefreshSeconds);
    }
}

void SettingsWindow::UpdatePing() {
    ShowFigure(*stationPingText, "{T:Settings_MainPing}", PingOf(StaticClients::Station));
    ShowFigure(*battlePingText, "{T:Settings_GamePing}", PingOf(StaticClients::Battle));
    ShowFigure(*regionPingText, "{T:Settings_RegionPing}", PingOf(StaticClients::Region));
    ShowFigure(*fpsText, "{T:Settings_Fps}", std::to_string(SaturatingCast<int>(FPSManager::CurrentAvarageFps())));
    ShowFigure(*versionText, "{T:Settings_Version}", PlatformBuildSettings::BuildVersion().ToString());
}

} // namespace Com::Brenmoor::Talvane::Startup
