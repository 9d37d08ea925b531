/*
 * Hands a line's clip, gap and waiting rule to the SoundManager, and strings two lines together
 * for each greeting.
 */
#include "runtime/sound/VoiceLines.h"

#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane {

bool VoiceLine::operator()() const {
    const TimeSpan gap = TimeSpan::FromSeconds(gapSeconds);
    return isBattleLine ? SoundManager::PlayVoice_Battle(clip, gap, waits)
                        : SoundManager::PlayVoice_General(clip, gap, waits);
}

// Both lines wait, so the second is not lost while the first is being spoken.
void VoiceLines::PlayVoice_IntroFleet() {
    PlayVoice_IntroNewUser();
    VoiceLine::Waits("fleets_ready", 0)();
}

void VoiceLines::PlayVoice_IntroReward() {
    // The clip of PlayVoice_IntroNewUser, but with a gap of 3 seconds instead of 0.
    VoiceLine::Waits("welcome_commander", 3)();
    VoiceLine::Waits("daily_reward_ready", 0)();
}

} // namespace Com::Brenmoor::Talvane
