#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Version.h"
#include "engine/scene/Routine.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Asks the status service whether the game is online and which client is the newest, and remembers a good answer for
/// a minute. Loads are not merged: each one that misses the memory fetches.
class StatusLoader {
public:
    struct GameStatus {
        std::optional<std::string> loginImage;
        bool online = false;
        std::string offlineMessage;
        /// That of the newest client.
        Version version;

        /// Whether this client is new enough to play.
        bool IsValidVersion() const;
    };

    /// Gets nothing when the service gave no usable answer.
    using Callback = std::function<void(const std::optional<GameStatus>&)>;

    static constexpr TimeSpan TTL = TimeSpan::FromMinutes(1);

    /// Raised for every record that arrives, after the callback that asked for it.
    static inline Event<const GameStatus&> OnStatusRefreshed;

    /// A remembered record is delivered before this returns.
    static void LoadStatus(Callback callback = {});
    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget();

private:
    static Routine Fetch(Callback callback);

    static std::optional<GameStatus> cachedStatus;
    static inline DateTime lastLoad;
};

} // namespace Com::Brenmoor::Talvane::Startup
