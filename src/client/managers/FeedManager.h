#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct FeedItem;

/// Keeps the news feed. Every login merges the server's list into it; an entry that is pushed later is also announced
/// with a toast, a badge and, when it names the player, a voice line.
class FeedManager final : public Component {
public:
    using Items = std::vector<Shared<FeedItem>>;

    static inline Event<const Shared<FeedItem>&> OnNewPersonalFeedItem;
    static inline Event<const Shared<FeedItem>&> OnNewCorporationFeedItem;

    /// The entries that match and have not expired, oldest first.
    static Items Get(const std::function<bool(const FeedItem&)>& matches);
    static Items GetPersonalFeed() { return Get(IsPersonalItem); }
    static Items GetCorporationFeed() { return Get(IsCorporationItem); }

    static bool IsPersonalItem(const FeedItem& item);
    static bool IsCorporationItem(const FeedItem& item);

    static void Reload();

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Com::Brenmoor::Talvane
