/*
 * Checks synthesised clips by their samples, and playback through a source with and without an
 * output device. Without a device, playing is a matter of elapsed time. With the offline device,
 * tests record what would be heard and compare peaks per ear, mostly as ratios to an earlier
 * recording, so the absolute level hardly matters.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor {
namespace {

/// One second of a steady 440 Hz.
AudioClipPtr Beep() {
    return Synthesise("Beep", {.tones = {{.duration = 1, .volume = 0.25f, .attack = 0, .hold = 1}}});
}

// Counts steps from below zero to zero or above, one per cycle of a plain tone, so over one second
// the count is the frequency. Fewer than two samples give 0.
int RisingCrossings(std::span<const std::int16_t> samples) {
    int count = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        count += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
    }
    return count;
}

TEST(Synthesiser, TonesHaveTheirPitchAndGlideEvenly) {
    EXPECT_NEAR(RisingCrossings(Beep()->MakeSamples()), 440, 1);
    // Note 60 lies nine semitones below 440 Hz: 440 * 2^(-9/12) is 261.63.
    EXPECT_NEAR(NoteFrequency(60), 261.63, 0.01);

    // An even glide over one octave from 400 Hz passes through 400 / ln 2 cycles.
    const auto glide = Synthesise("Glide", {.tones = {{.duration = 1, .frequency = 400, .glideTo = 800, .hold = 1}}});
    // A glide that rose by equal hertz per second would give 600 cycles instead.
    EXPECT_NEAR(RisingCrossings(glide->MakeSamples()), 577, 1);
}

TEST(Synthesiser, EchoesLengthenASoundButComeRoundInALoop) {
    SoundRecipe recipe{.tones = {{.start = 0.5f, .duration = 0.25f}}, .echoDelay = 0.5f, .echoVolume = 0.5f};
    const auto once = Synthesise("Once", recipe);
    // Changed after the first clip is made, so the loop length is the one difference between the
    // two.
    recipe.loopLength = 1;
    const auto loop = Synthesise("Loop", recipe);
    const auto startsAudibly = [](const AudioClipPtr& clip) {
        return RisingCrossings(std::span<const std::int16_t>(clip->MakeSamples()).first(1000)) > 0;
    };

    // The tone ends at 0.75 and the remaining 1.5 seconds hold three echo delays.
    EXPECT_NEAR(once->Length(), 2.25f, 0.001f);
    EXPECT_FALSE(startsAudibly(once));
    EXPECT_EQ(loop->Length(), 1);
    // The first echo falls at 0.5 + 0.5 = 1 second, which is the start of a loop of that length.
    EXPECT_TRUE(startsAudibly(loop));
}

class Audio : public EngineTest {
protected:
    Audio() { source.clip = Beep(); }

    /// The peak in the left and the right ear, once changes have settled.
    Vector2 Loudness() {
        // The step passes changed settings on to the playing sound. The first recording is thrown
        // away because it may still hold the transition, and the second is measured. This needs a
        // device, so PlayOffline comes first.
        Step();
        AudioMixer::Device()->Record(0.1f);
        Vector2 peak(0);
        for (const Vector2& frame : AudioMixer::Device()->Record(0.1f)) {
            peak = glm::max(peak, frame);
        }
        return peak;
    }

    void PlayOffline() {
        AudioMixer::SetDevice(AudioDevice::OpenOffline());
        // A failed ASSERT leaves just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(AudioMixer::Device());
        // Loudness uses up 0.2 seconds per call, and the clip lasts one.
        source.loop = true;
        source.Play();
    }

    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(Audio, WithoutADevicePlayingFollowsRealTimeAndPitch) {
    // Stopping game time must not stop the sound.
    Time::SetScale(0);
    source.Play();
    Advance(0.5);
    source.pitch = 2;
    // 0.5 seconds at pitch 1 and 0.2 at pitch 2 make 0.9 of the one second clip. The next 0.1
    // brings it to 1.1, past the end.
    Advance(0.2);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.loop = true;
    Advance(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, EveryVolumeReachesAPlayingSound) {
    ASSERT_NO_FATAL_FAILURE(PlayOffline());
    const float full = Loudness().x;
    ASSERT_GT(full, 0.05f);

    AudioMixer::SetGroupDecibels(AudioGroup::Music, AudioMixer::SilentDecibels);
    AudioMixer::SetGroupDecibels(AudioGroup::Effects, -6.02f);
    // -6.02 decibels is a factor of one half. Silencing the music group leaves this sound alone.
    EXPECT_NEAR(Loudness().x / full, 0.5f, 0.01f);
    AudioMixer::SetMasterVolume(0.5f);
    source.volume = 0.5f;
    // Group, master and source volume multiply: 0.5 * 0.5 * 0.5.
    EXPECT_NEAR(Loudness().x / full, 0.125f, 0.01f);
    source.Stop();
    EXPECT_LT(Loudness().x, 0.001f);
}

TEST_F(Audio, APlacedSoundIsHeardFromTheListener) {
    source.spatialBlend = 1;
    source.minDistance = 10;
    source.Object().SetPosition({20, 0, 0});
    ASSERT_NO_FATAL_FAILURE(PlayOffline());
    const Vector2 fromTheLeft = Loudness();
    // With no listener placed, the source at x = 20 is heard on the right, which is y.
    EXPECT_GT(fromTheLeft.y, 2 * fromTheLeft.x);

    SceneObject& ears = SceneObject::Create("Ears");
    ears.Add<AudioListener>();
    ears.SetPosition({100, 0, 0});
    const Vector2 fromFarRight = Loudness();
    EXPECT_GT(fromFarRight.x, 2 * fromFarRight.y);
    // The distance has grown from 20 to 80, and the source now lies to the left.
    EXPECT_LT(fromFarRight.x, fromTheLeft.y / 3);
}

} // namespace

} // namespace Com::Brenmoor
