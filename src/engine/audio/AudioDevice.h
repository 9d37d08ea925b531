#pragma once

#include "base/Vectors.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>

namespace Com::Brenmoor {

/// How one playing clip is to be heard.
struct ChannelSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// As the listener sees it: x right, y up, z ahead.
    Vector3 position{0};
    /// How much distance counts, from 0 to 1.
    float rolloff = 0;
    float minDistance = 1;
    float maxDistance = 1;
};

/// The sound card, through OpenAL. At most one may be open at a time.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    /// Plays one clip, and falls silent when destroyed.
    class Channel {
    public:
        Channel(std::shared_ptr<AudioDevice> device, AudioClipPtr clip, unsigned source);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        void Apply(const ChannelSettings& settings) const;

    private:
        std::shared_ptr<AudioDevice> device;
        AudioClipPtr clip;
        unsigned source;
    };

    /// Null if the machine has none.
    static std::shared_ptr<AudioDevice> OpenDefault();
    /// A device that is heard only through Record.
    static std::shared_ptr<AudioDevice> OpenOffline();

    ~AudioDevice();

    /// Null when every channel is taken.
    std::unique_ptr<Channel> Play(const AudioClipPtr& clip, const ChannelSettings& settings);

    /// Mixes the next stretch of an offline device's output, as (left, right) pairs.
    std::vector<Vector2> Record(float seconds);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    static std::shared_ptr<AudioDevice> Start(std::unique_ptr<Handles> handles, const int* attributes);
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Handles> handles;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> buffers;
};

} // namespace Com::Brenmoor
