#pragma once

#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "engine/audio/AudioSource.h"
#include "runtime/sound/VoiceLines.h"

#include <queue>

namespace Com::Brenmoor::Talvane {

class SoundProvider;

/// Everything audible goes through here: the music, the interface's sounds, effects, and the station's voice, which
/// speaks one line at a time. The named lines are inherited: `SoundManager::PlayVoice_BattleWin()`.
class SoundManager : public Component, public VoiceLines {
public:
    static inline Ref<SoundManager> instance;

    /// From 0 to 1; stored.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    /// From 0 to 1; the cameras set it as they zoom.
    static void SetEffectVolumeMulti(float volume);
    /// A volume from 0 to 1 in decibels, from -80 to +1.
    static float GetVolumeRange(float value);

    static void ButtonClick(const Vector3& position);
    static void PlayUI(const Shared<const SoundProvider>& provider, const Vector3& position);
    static Ref<AudioSource> PlayEffect(const Shared<const SoundProvider>& provider, const Vector3& position,
                                       bool autoDestroy);

    /// These two do nothing, and return false, while their kind of voice is switched off in the settings.
    static bool PlayVoice_General(const std::string& name, TimeSpan minSeperation = TimeSpan::FromSeconds(10),
                                  bool enqueue = true);
    static bool PlayVoice_Battle(const std::string& name, TimeSpan minSeperation, bool enqueue);

    /// While another line is being spoken, this one waits if `enqueue` is set and is dropped if not; either way it
    /// counts as played. Returns false if it was played too recently, or has no clip.
    static bool PlayVoice(const std::string& name, TimeSpan minSeperation, bool enqueue);
    /// When the answer is no, the line counts as played now.
    static bool IsRateLimited(const std::string& name, TimeSpan minSeperation);
    /// Null, and an error in the log, if there is no voice clip of that name.
    static AudioClipPtr LoadFromResources(const std::string& name);

    bool IsVoicePlaying() const;
    /// The name of the clip being spoken, or an empty text.
    std::string CurrentVoice() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Speak(AudioClipPtr clip);

    Ref<AudioSource> voiceSource;
    std::queue<AudioClipPtr> enqueuedVoiceClips;
};

} // namespace Com::Brenmoor::Talvane
