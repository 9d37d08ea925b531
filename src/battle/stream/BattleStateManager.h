#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {
class BattleReplayData;
struct BattleResult;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

/// Collects the stream of the live battle, and announces its start, its result and its end.
class BattleStateManager {
public:
    /// Also raised when a new start record replaces the battle that is held.
    static inline Event<const Shared<BattleReplayData>&> OnBattleStart;
    static inline Event<const BattleResult&> OnBattleComplete;
    static inline Event<> OnBattleExit;

    /// Empty while no live battle is being received.
    static inline Shared<BattleReplayData> replay;

    static std::optional<std::string> ViewingBattleID();

    /// A step that fails (a result, batch or start record that cannot be read) is logged and ends alone; the other
    /// steps of the message still run.
    static void HandleData(std::uint8_t opCode, const MessageDictionary& data);
    /// Ends the battle that is held, if there is one.
    static void ForceExit();
};

} // namespace Com::Brenmoor::Talvane::Battles
