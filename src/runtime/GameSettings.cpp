/*
 * Reads and writes the player's choices straight through Preferences, with no copy kept here; only
 * the volume setter also acts on the engine.
 */
#include "runtime/GameSettings.h"

#include "engine/audio/AudioMixer.h"
#include "platform/Preferences.h"

namespace Com::Brenmoor::Talvane {

float GameSettings::AudioVolume() {
    return Preferences::GetFloat(AudioVolumeKey, 1);
}

void GameSettings::SetAudioVolume(float volume) {
    AudioMixer::SetMasterVolume(volume);
    Preferences::SetFloat(AudioVolumeKey, volume);
}

std::optional<std::string> GameSettings::Language() {
    return Preferences::GetString(LanguageKey);
}

void GameSettings::SetLanguage(const std::string& isoCode) {
    Preferences::SetString(LanguageKey, isoCode);
}

// A name never stored reads as 1, hence on; a stored value other than 1 reads as off.
bool GameSettings::GetBoolPref(std::string_view name) {
    return Preferences::GetInt(name, 1) == 1;
}

void GameSettings::SetBoolPref(std::string_view name, bool value) {
    Preferences::SetInt(name, value ? 1 : 0);
}

} // namespace Com::Brenmoor::Talvane
