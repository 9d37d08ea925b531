/*
 * Describes the battle's sounds as recipes of short tones instead of recordings. Small builders
 * turn a few numbers into a Tone with its volume and envelope, Sound wraps tones into a named
 * definition, and Hum turns two of them into a loop. A tone's start time lets one sound play its
 * parts in sequence. The definitions are collected in a single bank that callers share.
 */
#include "battle/effects/looks/BattleSounds.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using enum Wave;

/// Dozens of these play at once, so each stays quiet.
constexpr float Soft = 0.13F;
constexpr float Firm = 0.3F;

Tone Zap(Wave wave, float from, float to, float seconds, float start = 0) {
    // Saw and square waves are rich in overtones and seem louder than a sine of the same peak, so
    // they get a third of the volume: about 0.043 instead of 0.13.
    const bool isHarsh = wave == Saw || wave == Square;
    return {wave, start, seconds, from, to, isHarsh ? Soft / 3 : Soft};
}

Tone Thump(float frequency, float seconds, float start = 0) {
    // The pitch drops to a third while it sounds: a thump of 190 ends near 63.
    return {Sine, start, seconds, frequency, frequency / 3, Firm};
}

Tone Crack(float brightness, float seconds, float start = 0) {
    // The noise darkens to an eighth of its brightness, from 4200 to 525 for instance, and the
    // tiny attack makes it start with a snap.
    return {Noise, start, seconds, brightness, brightness / 8, Firm, 0.002F};
}

/// A tone that takes a third of its time to rise.
Tone Swell(Wave wave, float from, float to, float seconds) {
    return {wave, 0, seconds, from, to, wave == Saw ? Soft / 3 : Soft, seconds / 3};
}

Tone Chime(int note, float start) {
    // Lasts 0.4 seconds, so the chimes of SelfRepair, which start 0.09 apart, ring into each
    // other.
    return Zap(Sine, NoteFrequency(note), 0, 0.4F, start);
}

SoundDefinition Sound(const char* name, std::vector<Tone> tones, float echoDelay = 0) {
    return {.name = name,
            .volumeDeviation = 0.2F,
            .pitchDeviation = 0.08F,
            .recipes = {{.tones = std::move(tones), .echoDelay = echoDelay, .echoVolume = echoDelay > 0 ? 0.35F : 0}}};
}

/// A ray's loop: two tones that beat against each other.
SoundDefinition Hum(const char* name, Wave wave, float frequency, float beats) {
    constexpr float Seconds = 0.5F;
    // A frequency of 520 with 6 beats gives tones at 520 and 526, and three beats fit into the
    // half second. The frequencies used in the bank come to whole cycles in that time, which lets
    // the end of the loop meet its start.
    SoundDefinition hum = Sound(name, {Zap(wave, frequency, 0, Seconds), Zap(Triangle, frequency + beats, 0, Seconds)});
    hum.recipes.front().loopLength = Seconds;
    for (Tone& tone : hum.recipes.front().tones) {
        // The hold is derived from the attack, so that the hold and two attacks still add up to
        // the loop's half second when the attack changes.
        tone.hold = Seconds - 2 * tone.attack;
        // Both tones sound together, and half the volume each keeps their joint peak within that
        // of one soft tone.
        tone.volume /= 2;
    }
    return hum;
}

} // namespace

const SoundBank& BattleSounds() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The names are keys: TemplateOf asks for a projectile's muzzle sound by its enum
    // name and for impacts by names such as "Strike", so both sides must change together.
    static const SoundBank bank{
        Sound("RocketPod", {Thump(190, 0.1F), Swell(Noise, 900, 2600, 0.4F)}),
        Sound("PulseBomb", {Thump(130, 0.35F), Zap(Triangle, 180, 420, 0.3F)}, 0.11F),
        Sound("PulseRay", {Zap(Triangle, 1250, 520, 0.12F)}, 0.08F),
        Sound("Railgun", {Crack(4200, 0.09F), Zap(Saw, 1500, 240, 0.14F)}),
        Sound("RailgunHuge", {Crack(3000, 0.3F), Thump(120, 0.5F), Zap(Saw, 900, 70, 0.4F)}),
        Hum("RepairRay", Sine, 520, 6),
        Sound("TurtleShield", {Swell(Triangle, 130, 262, 0.7F), Swell(Sine, 196, 392, 0.7F)}),
        Sound("ShockRay", {Zap(Square, 120, 100, 0.3F), Crack(6000, 0.05F), Crack(5000, 0.05F, 0.1F)}),
        Sound("SelfRepair", {Chime(72, 0), Chime(76, 0.09F), Chime(79, 0.18F)}),
        Sound("XenoRay", {Swell(Saw, 210, 140, 0.6F), Swell(Sine, 640, 890, 0.6F)}),
        Hum("AntiMissileLaser", Sine, 1760, 30),
        Sound("Flack", {Crack(2200, 0.16F), Crack(3000, 0.07F, 0.06F), Thump(170, 0.12F)}),
        Sound("Particle", {Swell(Noise, 5200, 2400, 0.5F), Zap(Sine, 980, 760, 0.5F)}),
        Sound("Gauss", {Zap(Sine, 300, 1900, 0.14F), Thump(160, 0.3F, 0.12F)}),
        Sound("XenoRevive", {Swell(Triangle, 98, 196, 1), Swell(Sine, 294, 622, 1)}, 0.16F),
        Sound("SwarmRocket", {Swell(Noise, 2000, 5000, 0.22F), Zap(Sine, 700, 1300, 0.2F)}),
        Sound("X10RapidFire", {Zap(Square, 760, 380, 0.05F), Zap(Square, 760, 380, 0.05F, 0.07F),
                               Zap(Square, 720, 360, 0.05F, 0.14F), Zap(Square, 700, 340, 0.05F, 0.21F)}),
        Sound("MassDriver", {Thump(95, 0.55F), Crack(1200, 0.3F)}, 0.14F),
        Hum("LightningGun", Saw, 110, 24),
        Hum("LightningGunAbility", Square, 66, 14),

        Sound("Unknown", {Zap(Sine, 600, 300, 0.12F)}),
        Sound("BluePulse", {Zap(Sine, 1400, 420, 0.18F)}),
        Sound("RedPulse", {Zap(Triangle, 820, 210, 0.2F)}),
        Sound("RedMissile", {Thump(150, 0.14F), Swell(Noise, 600, 1700, 0.5F)}),
        Sound("BlueMissile", {Zap(Sine, 360, 760, 0.35F), Swell(Noise, 1400, 3400, 0.45F)}),
        Sound("XenoMissile", {Zap(Triangle, 460, 130, 0.14F), Zap(Sine, 170, 520, 0.25F, 0.08F)}),
        Sound("ENuke", {Thump(80, 0.6F), Swell(Saw, 60, 240, 0.8F)}),
        Sound("X10Cannon", {Crack(2600, 0.14F), Zap(Square, 420, 90, 0.25F)}),
        Sound("TripleGren", {Thump(260, 0.08F), Thump(240, 0.08F, 0.09F), Thump(220, 0.08F, 0.18F)}),
        Sound("Javalin", {Zap(Sine, 2400, 700, 0.25F), Crack(6500, 0.08F)}),
        Sound("JavalinLarge", {Zap(Sine, 1600, 260, 0.45F), Crack(4500, 0.2F), Thump(110, 0.3F)}),
        Sound("MineLauncher", {Thump(210, 0.1F), Zap(Sine, 1320, 0, 0.07F, 0.16F)}, 0.14F),

        Sound("Strike", {Crack(2400, 0.08F), Zap(Triangle, 340, 190, 0.09F)}),
        Sound("Detonation", {Crack(1100, 0.45F), Thump(105, 0.35F)}),
        Sound("Death", {Crack(1400, 1.2F), Thump(85, 0.9F), Crack(900, 0.5F, 0.25F)}, 0.19F),
        Sound("WarpIn", {Swell(Sine, 1100, 140, 0.6F), Swell(Noise, 3600, 400, 0.6F), Thump(120, 0.3F, 0.2F)}),
    };
    return bank;
}

} // namespace Com::Brenmoor::Talvane::Battles
