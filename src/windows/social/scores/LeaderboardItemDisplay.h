#pragma once

#include "client/web/LeaderboardEntry.h"
#include "engine/scene/Component.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One row of any leaderboard: rank, score and the latest change of rank, for a player or for a corporation with its
/// member and sector counts. A template may leave out the name it never shows and the counts.
class LeaderboardItemDisplay : public Component {
public:
    Ref<BaseTextDisplay> rankText;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> movementText;
    Ref<UsernameDisplay> usernameDisplay;
    Ref<AllianceNameDisplay> allianceDisplay;
    Ref<BaseTextDisplay> memberCountText;
    Ref<BaseTextDisplay> sectorCountText;

    void Set(const LeaderboardEntry& item, bool isCorp);
    void Set(const std::string& _id, int rank, int score, int movement, const MessageDictionary& meta, bool isCorp);

    /// The 0-based rank as it is shown, the first three in their own styles.
    static std::string ToRankTag(int rank);
    /// Rich text for a change of rank; empty for none.
    static std::string ToMovementLabel(int movement) { return Talvane::ToMovementLabel(movement); }
};

/// The rows of the event leaders and contributions.
class LeaderboardItemScrollArea : public TemplateList<LeaderboardItemDisplay> {};

} // namespace Com::Brenmoor::Talvane::Windows
