#pragma once

#include "world/battle/TickActionData.h"

namespace Com::Brenmoor::Talvane {

/// A batch: the actions of one server tick. One that is cut short or holds an unknown action is refused whole.
struct BattleActionQueueData {
    std::string _id;
    int tick = 0;
    std::vector<TickActionData> actionQueue;

    static BattleActionQueueData DecodeVersion1(ByteBuffer& buffer,
                                                BattleProtocol protocol = BattleProtocol::Current());

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
