#pragma once

#include "engine/scene/Component.h"
#include "net/messaging/MessageDictionary.h"
#include "ui/lists/TemplateList.h"

#include <string>

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class UsernameDisplay;
struct LeaderboardEntry;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// The one row of every leaderboard: a rank, a score, the movement since the last ranking, and a player or a
/// corporation. Any of the name displays and count labels may be missing from a template.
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

    /// The rank as it is shown, 0-based on the way in; the first three stand out.
    static std::string ToRankTag(int rank);
    /// Empty for no movement.
    static std::string ToMovementLabel(int movement);
};

/// The rows of an event's leaders or contributions.
class LeaderboardItemScrollArea final : public TemplateList<LeaderboardItemDisplay> {};

} // namespace Com::Brenmoor::Talvane::Windows
