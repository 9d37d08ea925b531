#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Downloads the developers' roadmap every half hour, and lights its badge for a version that the player has not seen.
/// A failed or faulty download leaves the old roadmap in place.
class RoadmapManager final : public Component {
public:
    struct RoadmapEntry {
        std::string title;
        std::string description;
        std::string reason;
        std::string state;
        DateTime updated;
    };

    static inline std::vector<RoadmapEntry> entries;
    /// A download has ended, well or not, and there are entries to show.
    static inline Event<> OnRoadmapUpdated;

    static bool HasRoadmap() { return !entries.empty(); }
    static bool HasNewRoadmap();
    /// Remembers the present version as seen, which ends `HasNewRoadmap`.
    static void MarkRoadmapSeen();

    /// Reloads, unless the last download is recent.
    static void Load();
    static void Reload();
    /// Drops the roadmap, so that the next `Load` downloads it again.
    static void Forget();

protected:
    void OnUpdate() override { Load(); }

private:
    /// The version mark; only ever compared.
    static inline std::string roadmapUpdated;
    static inline DateTime lastUpdate;
};

} // namespace Com::Brenmoor::Talvane
