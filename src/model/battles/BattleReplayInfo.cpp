/*
 * Reads the description of a stored replay and derives from it the address of the replay's file.
 * The version and the id both go into that address, so a wrong value in either leads to a
 * different file.
 */
#include "model/battles/BattleReplayInfo.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "net/messaging/MessageDictionary.h"
#include "platform/Configuration.h"

namespace Com::Brenmoor::Talvane {

BattleReplayInfo BattleReplayInfo::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .version = message.Required<int>("v"),
        .score = message.Required<int>("sc"),
        .startAt = message.Required<DateTime>("st"),
        .battleType = message.Required<BattleType>("bt"),
        .attackers = message.Item("al").ToStringList(),
        .defenders = message.Item("dl").ToStringList(),
        .attackingCorpId = message.Nullable<std::string>("aci"),
        .defendingCorpId = message.Nullable<std::string>("dci"),
    };
}

// The id is percent-encoded because it forms one path segment: version 3 and id "a b" end in
// "/replay/v3/a%20b".
std::string BattleReplayInfo::SourceUrl() const {
    return Format("{0}/replay/v{1}/{2}", Configuration::Current().replayUrl, version, Strings::PercentEncode(_id));
}

std::string BattleReplayInfo::ToString() const {
    return Format("[BattleReplayInfo _id:{0} version:{1} score:{2:N0}]", _id, version, score);
}

} // namespace Com::Brenmoor::Talvane
