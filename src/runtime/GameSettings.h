#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The player's choices from the settings window. Every switch is on until it is turned off.
class GameSettings {
public:
    static bool ChatTranslationEnabled() { return GetBoolPref(ChatTranslationKey); }
    static void SetChatTranslationEnabled(bool enabled) { SetBoolPref(ChatTranslationKey, enabled); }

    static bool BattleVoiceEnabled() { return GetBoolPref(BattleVoiceKey); }
    static void SetBattleVoiceEnabled(bool enabled) { SetBoolPref(BattleVoiceKey, enabled); }

    static bool GeneralVoiceEnabled() { return GetBoolPref(GeneralVoiceKey); }
    static void SetGeneralVoiceEnabled(bool enabled) { SetBoolPref(GeneralVoiceKey, enabled); }

    /// Whether a chat message is sent as soon as its editing ends.
    static bool AutoSendChat() { return GetBoolPref(AutoSendChatKey); }
    static void SetAutoSendChat(bool enabled) { SetBoolPref(AutoSendChatKey, enabled); }

    /// The master volume. Setting it also applies it.
    static float AudioVolume();
    static void SetAudioVolume(float volume);

    /// The code of the language that the player chose over the device's, if they have.
    static std::optional<std::string> Language();
    static void SetLanguage(const std::string& isoCode);

    static bool GetBoolPref(std::string_view name);
    static void SetBoolPref(std::string_view name, bool value);

private:
    static constexpr std::string_view ChatTranslationKey = "PlayerSettings_ChatTranslationEnabled";
    static constexpr std::string_view BattleVoiceKey = "PlayerSettings_BattleVoiceEnabled";
    static constexpr std::string_view GeneralVoiceKey = "PlayerSettings_GeneralVoiceEnabled";
    static constexpr std::string_view AutoSendChatKey = "PlayerSettings_AutoSendChat";
    static constexpr std::string_view AudioVolumeKey = "PlayerSettings_AudioVolume";
    static constexpr std::string_view LanguageKey = "PlayerSettings_Language";
};

} // namespace Com::Brenmoor::Talvane
