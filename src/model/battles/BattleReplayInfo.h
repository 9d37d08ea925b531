#pragma once

#include "base/DateTime.h"
#include "model/battles/BattleType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A stored replay as the replay lists describe it.
struct BattleReplayInfo {
    std::string _id;
    /// The protocol version of the battle stream in the file.
    int version = 0;
    int score = 0;
    DateTime startAt;
    BattleType battleType{};
    std::vector<std::string> attackers;
    std::vector<std::string> defenders;
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;

    static BattleReplayInfo Read(const MessageDictionary& message);

    /// Where the replay's file is downloaded from.
    std::string SourceUrl() const;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
