/*
 * Listens to the sound manager as a player would: which voice lines are heard and in what order,
 * how many effects may overlap and how loud music and voices are. Requests return at once, so the
 * fixture steps frames until the voice is silent and collects the names. Rate limits run on the
 * test clock, which lets half an hour pass without waiting.
 */
#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "runtime/sound/InterfaceSounds.h"
#include "runtime/sound/Music.h"
#include "runtime/sound/SoundManager.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public RuntimeTest {
protected:
    /// Listens until the voice falls silent.
    std::vector<std::string> Heard() {
        std::vector<std::string> lines;
        // The first step comes before the first check and gives a requested line its frame to
        // start. A name is added when it differs from the last one, so the same line spoken twice
        // in a row would be listed once.
        for (Step(); SoundManager::instance->IsVoicePlaying(); Step()) {
            if (lines.empty() || lines.back() != SoundManager::instance->CurrentVoice()) {
                lines.push_back(SoundManager::instance->CurrentVoice());
            }
        }
        return lines;
    }
};

float Peak(const AudioClip::Samples& samples) {
    // The largest sample as a share of the 16-bit maximum, so 3277 gives about 0.1. Negative peaks
    // are not looked at, and the samples must not be empty.
    return static_cast<float>(std::ranges::max(samples)) / 32767;
}

TEST_F(Sound, WhileALineIsSpokenOthersWaitOrAreDropped) {
    SoundManager::PlayVoice_BattleWin();
    // The call reports true although the line is dropped, as the list of heard lines shows. The
    // two lines of the fleet's introduction wait for their turn instead.
    EXPECT_TRUE(SoundManager::PlayVoice_NewsRecieved());
    SoundManager::PlayVoice_IntroFleet();
    EXPECT_FALSE(SoundManager::PlayVoice_BattleWin());
    EXPECT_THAT(Heard(), ElementsAre("fleet_victory", "welcome_commander", "fleets_ready"));

    // The dropped line has used up its half hour all the same.
    clock.AdvanceSeconds(29 * 60);
    EXPECT_FALSE(SoundManager::PlayVoice_NewsRecieved());
    clock.AdvanceSeconds(60);
    EXPECT_TRUE(SoundManager::PlayVoice_NewsRecieved());
    EXPECT_THAT(Heard(), ElementsAre("news_recieved"));
}

TEST_F(Sound, EachKindOfVoiceHasItsOwnSwitchAndBooksNothingWhileOff) {
    GameSettings::SetGeneralVoiceEnabled(false);
    EXPECT_FALSE(SoundManager::PlayVoice_PromotionAvailable());
    SoundManager::PlayVoice_Battle_HostileInbound();
    EXPECT_THAT(Heard(), ElementsAre("hostiles_inbound"));

    GameSettings::SetGeneralVoiceEnabled(true);
    Preferences::SetInt("PlayerSettings_BattleVoiceEnabled", 2);
    // This line was refused while its switch was off. That it plays now shows that the refusal did
    // not start its waiting time.
    SoundManager::PlayVoice_PromotionAvailable();
    SoundManager::PlayVoice_Battle_SupportInbound();
    EXPECT_THAT(Heard(), ElementsAre("store_promotion"));
}

TEST_F(Sound, AMissingClipIsAnErrorAndStillBlocksItsName) {
    EXPECT_FALSE(SoundManager::PlayVoice_General("no_such_line"));
    ExpectError("no_such_line");
    // The failed attempt counts against the name, which keeps a missing clip from logging its
    // error again at each request.
    EXPECT_TRUE(SoundManager::IsRateLimited("no_such_line", TimeSpan::FromSeconds(10)));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, EveryVoiceClipIsShortAndAudible) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::GeneratedPath("Voice"))) {
        const AudioClipPtr clip = SoundManager::LoadFromResources(file.path().stem());
        ASSERT_TRUE(clip) << file;
        EXPECT_LT(clip->Length(), 4) << file;
        EXPECT_GT(Peak(clip->MakeSamples()), 0.1f) << file;
        ++count;
    }
    // Without the exact number, an empty or half-filled folder would pass the loop unnoticed. It
    // has to change when clips are added or removed.
    EXPECT_EQ(count, 59);
}

TEST_F(Sound, FourOfOneEffectStartAtOnceAndCleanUpAfterThemselves) {
    const auto play = [](bool autoDestroy) {
        return SoundManager::PlayEffect(InterfaceSounds().Get("Click"), {1, 2, 3}, autoDestroy);
    };
    // Four may start together and the fifth is refused. The last of the four is asked not to
    // destroy itself, for comparison at the end.
    const std::array burst{play(true), play(true), play(true), play(false)};
    ASSERT_TRUE(burst[3]);
    EXPECT_TRUE(burst[0]->IsPlaying());
    EXPECT_FALSE(play(true));

    // After 0.3 seconds there is room for one more effect, not for a new burst of four.
    Advance(0.3);
    EXPECT_TRUE(play(true));
    EXPECT_FALSE(play(true));

    Advance(1);
    // The handle of a finished effect turns empty once its object is destroyed, while the one that
    // opted out is still there.
    EXPECT_FALSE(burst[0]);
    EXPECT_TRUE(burst[3]);
}

TEST_F(Sound, TheStoredMusicVolumeIsAppliedInDecibels) {
    Preferences::SetFloat("SoundManager_MusicVolume", 0);
    Step();
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Music), 0);

    // Full volume is 1 dB, and others add 20 times their decimal logarithm: 0.5 gives 1 - 6.02 =
    // -5.02. Values are clamped, so 7 sounds like 1, and -1 ends at the floor of -80 instead of
    // the logarithm of a negative number.
    for (const auto& [volume, decibels] : {std::pair{1.0f, 1.0f}, {0.5f, -5.02f}, {7.0f, 1.0f}, {-1.0f, -80.0f}}) {
        SoundManager::SetMusicVolume(volume);
        EXPECT_NEAR(AudioMixer::GroupDecibels(AudioGroup::Music), decibels, 0.01f) << volume;
    }
}

TEST(Music, IsQuietAndLoopsWithoutAClick) {
    const AudioClip::Samples samples = AmbientMusic()->MakeSamples();
    EXPECT_GT(Peak(samples), 0.05f);
    EXPECT_LT(Peak(samples), 0.3f);
    // The loop jumps from the last sample to the first, and a large step there would be heard as a
    // click. 300 is below one per cent of the full range.
    EXPECT_NEAR(samples.front(), samples.back(), 300);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
