/*
 * Plays clips through OpenAL. Start makes a context current on either the default device or a
 * loopback one, Play gives each sound a source of its own, and BufferOf uploads a clip's samples
 * once and shares the buffer among its sources. A channel holds both the device and the clip, so
 * neither can go while its source exists.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Com::Brenmoor {
namespace {

constexpr int OfflineSampleRate = 44'100;

} // namespace

// Members are destroyed in reverse order, so the context goes before the device that it was made
// on.
struct AudioDevice::Handles {
    explicit Handles(ALCdevice* opened) : device(opened, alcCloseDevice) {}

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioDevice::Channel::Channel(std::shared_ptr<AudioDevice> device, AudioClipPtr clip, unsigned source)
    : device(std::move(device)), clip(std::move(clip)), source(source) {}

// The body runs before the members are released, so the source is deleted while the context still
// exists.
AudioDevice::Channel::~Channel() {
    alDeleteSources(1, &source);
}

void AudioDevice::Channel::Apply(const ChannelSettings& settings) const {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks along -z.
    alSource3f(source, AL_POSITION, settings.position.x, settings.position.y, -settings.position.z);
    alSourcef(source, AL_ROLLOFF_FACTOR, settings.rolloff);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    // A sound close by surrounds the listener instead of jumping from one ear to the other.
    alSourcef(source, AL_SOURCE_RADIUS, settings.minDistance);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    return Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenOffline() {
    const int format[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          OfflineSampleRate,
                          0};
    return Start(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), format);
}

// Null attributes ask for the defaults. On an early return the handles close whatever was opened.
std::shared_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Handles> handles, const int* attributes) {
    if (!handles->device) {
        return nullptr;
    }
    handles->context.reset(alcCreateContext(handles->device.get(), attributes));
    if (!handles->context || alcMakeContextCurrent(handles->context.get()) == ALC_FALSE) {
        return nullptr;
    }
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Channels hold the device, so none is left by now and no source still uses these buffers. They
// are deleted while the context is current, which it must no longer be when the handles destroy
// it.
AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<AudioDevice::Channel> AudioDevice::Play(const AudioClipPtr& clip, const ChannelSettings& settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alIsSource(source) == AL_FALSE) {
        return nullptr;
    }
    auto channel = std::make_unique<Channel>(shared_from_this(), clip, source);
    // Applied before playing starts, so that the first moments already have the right volume and
    // place.
    channel->Apply(settings);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcePlay(source);
    return channel;
}

unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
    // A channel holds its clip, so the buffer of a clip that is gone is not playing.
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.expired()) {
            alDeleteBuffers(1, &entry.second);
        }
        return entry.first.expired();
    });

    // Ownership decides the order of the keys, so an entry keeps its place after its clip has
    // expired. A new entry starts at 0, which means not yet uploaded.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
        const AudioClip::Samples samples = clip->MakeSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(AudioClip::Samples::value_type)), clip->SampleRate());
    }
    return buffer;
}

std::vector<Vector2> AudioDevice::Record(float seconds) {
    // Half a second gives 22,050 frames. A Vector2 is two floats, which matches the stereo float
    // format of the offline device.
    std::vector<Vector2> frames(static_cast<std::size_t>(seconds * OfflineSampleRate));
    alcRenderSamplesSOFT(handles->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace Com::Brenmoor
