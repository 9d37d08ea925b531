#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Downloads the game's news at start, on returning to the game and every half hour, and remembers which headline the
/// player has seen. A failed or faulty download leaves the old news in place.
class NewsManager final : public Component {
public:
    struct NewsEntry {
        std::string title;
        std::string message;
        /// Written for display.
        std::string dateAdded;
        /// The address of a picture.
        std::string image;
    };

    /// A download has ended, well or not, and there is news to show.
    static inline Event<> OnNewsUpdated;

    static int NewsCount() { return static_cast<int>(news.size()); }
    /// The latest comes first.
    static std::optional<NewsEntry> GetNews(int index);
    static std::string LatestNewsTitle();

    /// The title of the item that the player saw on top.
    static std::string LastNewsViewed();
    static void SetLastNewsViewed(const std::string& title);
    static bool HasNews();

    static void Reload();
    /// Drops the news, so that the next frame downloads it again.
    static void Forget();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    static inline std::vector<NewsEntry> news;
    static inline DateTime lastUpdate;
};

} // namespace Com::Brenmoor::Talvane
