/*
 * Sets the mixer's volumes, starts the music and decides when the station's voice may speak.
 * Effects and interface sounds are handed to their provider with the right mixer group. A voice
 * request passes the settings, the rate limit and the loading of its clip, and is then spoken,
 * queued or dropped. OnUpdate speaks the queued lines one after another through the single voice
 * source.
 */
#include "runtime/sound/SoundManager.h"

#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "runtime/StrippingLogger.h"
#include "runtime/sound/InterfaceSounds.h"
#include "runtime/sound/Music.h"
#include "runtime/sound/SoundProvider.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr std::string_view MusicVolumeKey = "SoundManager_MusicVolume";
// The span from -80 to +1 decibels.
constexpr float DecibelRange = 81;

const StrippingLogger log = StrippingLogger::Create<SoundManager>();

std::map<std::string, DateTime> lastPlayedTimes;

/// The share of the mixer's range that a volume stands for; half the volume gives half the amplitude.
float VolumeCurve(float volume) {
    // A volume of 0.5 is about -6 decibels, so 1 - 6.02 / 81 gives 0.926. Zero is handled apart
    // because its logarithm is minus infinity.
    return volume > 0 ? 1 + 20 * std::log10(volume) / DecibelRange : 0;
}

} // namespace

float SoundManager::MusicVolume() {
    return Preferences::GetFloat(MusicVolumeKey, 1);
}

void SoundManager::SetMusicVolume(float volume) {
    Preferences::SetFloat(MusicVolumeKey, volume);
    AudioMixer::SetGroupDecibels(AudioGroup::Music, GetVolumeRange(volume));
}

// Unlike the music volume, this is not stored.
void SoundManager::SetEffectVolumeMulti(float volume) {
    AudioMixer::SetGroupDecibels(AudioGroup::Effects, GetVolumeRange(volume));
}

float SoundManager::GetVolumeRange(float value) {
    // Full volume gives +1 decibel, 0.5 about -5, and 0 gives -80. The clamp catches volumes above
    // 1 and those so faint that the curve falls below 0.
    return std::clamp(VolumeCurve(value), 0.0f, 1.0f) * DecibelRange + AudioMixer::SilentDecibels;
}

void SoundManager::ButtonClick(const Vector3& position) {
    PlayUI(InterfaceSounds().Get("Click"), position);
}

void SoundManager::PlayUI(const Shared<const SoundProvider>& provider, const Vector3& position) {
    provider->PlaySound(AudioGroup::UI, position, true);
}

Ref<AudioSource> SoundManager::PlayEffect(const Shared<const SoundProvider>& provider, const Vector3& position,
                                          bool autoDestroy) {
    return provider->PlaySound(AudioGroup::Effects, position, autoDestroy);
}

bool SoundManager::PlayVoice_General(const std::string& name, TimeSpan minSeperation, bool enqueue) {
    // The setting is tested first, so a line refused here is not marked as played.
    return GameSettings::GeneralVoiceEnabled() && PlayVoice(name, minSeperation, enqueue);
}

bool SoundManager::PlayVoice_Battle(const std::string& name, TimeSpan minSeperation, bool enqueue) {
    return GameSettings::BattleVoiceEnabled() && PlayVoice(name, minSeperation, enqueue);
}

bool SoundManager::PlayVoice(const std::string& name, TimeSpan minSeperation, bool enqueue) {
    // IsRateLimited comes last because it records the time when it lets a line through; a call
    // without a manager or a name must leave no record.
    if (!instance || name.empty() || IsRateLimited(name, minSeperation)) {
        return false;
    }
    AudioClipPtr clip = LoadFromResources(name);
    if (!clip) {
        return false;
    }
    if (!instance->IsVoicePlaying()) {
        instance->Speak(std::move(clip));
    } else if (enqueue) {
        instance->enqueuedVoiceClips.push(std::move(clip));
    }
    // Also reached when the line was dropped because another is being spoken.
    return true;
}

bool SoundManager::IsRateLimited(const std::string& name, TimeSpan minSeperation) {
    const DateTime now = DateTime::UtcNow();
    DateTime& last = lastPlayedTimes[name];
    // With a separation of 10 seconds, a line let through at 12:00:00 is refused up to and
    // including 12:00:10. Refusals leave the time alone, so asking repeatedly doesn't prolong the
    // wait.
    if (now - last <= minSeperation) {
        return true;
    }
    last = now;
    return false;
}

AudioClipPtr SoundManager::LoadFromResources(const std::string& name) {
    try {
        return AudioClip::FromWav(name, Assets::ReadGenerated("Voice/" + name + ".wav"));
    } catch (const std::exception& error) {
        log.Error(error);
        return nullptr;
    }
}

bool SoundManager::IsVoicePlaying() const {
    return voiceSource->IsPlaying();
}

std::string SoundManager::CurrentVoice() const {
    // Speak sets the clip before it plays, so a playing source has one.
    return IsVoicePlaying() ? voiceSource->clip->Name() : "";
}

void SoundManager::OnCreate() {
    instance = this;
    voiceSource = Add<AudioSource>();
    voiceSource->group = AudioGroup::Voice;
}

void SoundManager::OnDestroy() {
    // The voice's pauses and the effects' bookings belong to this run: one that follows in the same process has
    // played nothing yet.
    lastPlayedTimes.clear();
    SoundProvider::ForgetBookings();
}

void SoundManager::OnStart() {
    // Applied before the music starts, so that it begins at the stored volume.
    AudioMixer::SetGroupDecibels(AudioGroup::Music, GetVolumeRange(MusicVolume()));

    AudioSource& music = Add<AudioSource>();
    music.clip = AmbientMusic();
    music.group = AudioGroup::Music;
    music.loop = true;
    music.Play();
}

void SoundManager::OnUpdate() {
    // At most one line starts per update. The clip is moved out before pop destroys its place in
    // the queue.
    if (!enqueuedVoiceClips.empty() && !IsVoicePlaying()) {
        Speak(std::move(enqueuedVoiceClips.front()));
        enqueuedVoiceClips.pop();
    }
}

void SoundManager::Speak(AudioClipPtr clip) {
    voiceSource->clip = std::move(clip);
    voiceSource->Play();
}

} // namespace Com::Brenmoor::Talvane
