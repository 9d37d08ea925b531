#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/MemberRank.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct Corporation;

/// What everybody may know about a corporation. Applicants are no part of it.
struct CorporationProfile {
    std::optional<std::string> _id;
    DateTime dateAdded;
    int memberCount = 0;
    int score = 0;
    std::optional<std::string> owner;
    std::optional<std::string> description;
    CorporationDesign design;
    OrderedMap<std::string, MemberRank> members;
    /// The number of outposts held.
    int sectorCount = 0;
    std::vector<std::string> alliances;
    /// The id of each war, by the enemy's id.
    OrderedMap<std::string, std::string> wars;

    static CorporationProfile Read(const MessageDictionary& message);
    /// The profile of the player's own corporation, which needs no request.
    static CorporationProfile From(const Corporation& corporation);
};

} // namespace Com::Brenmoor::Talvane
