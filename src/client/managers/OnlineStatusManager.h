#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct OnlineStatus;

/// Follows the presence of the corporation's members: it asks for those it does not know, takes the changes that the
/// server pushes, and warns when one of them is drawn into a battle. A status is kept for an hour.
class OnlineStatusManager final : public Component {
public:
    struct Presence {
        int members = 0;
        /// Those of them who are fighting.
        int inBattle = 0;
    };

    static inline Event<> OnStatusUpdated;

    /// Empty for a player whose status is not known.
    static Shared<OnlineStatus> GetStatus(const std::string& playerId);
    static std::vector<Shared<OnlineStatus>> AllStatuses();
    /// Asks the server about those of the players whose status is not known.
    static void GetOnlineStatus(std::vector<std::string> playerIds);
    static void ClearAll();

    /// The player counts too. An applicant sees nobody.
    static Presence GetCorpMembersInSector(const std::string& sectorId);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
