#pragma once

#include "sandbox/wire/ServerPush.h"
#include "world/battle/BattleInitData.h"
#include "world/battle/BattleResult.h"
#include "world/battle/TickActionData.h"

namespace Com::Brenmoor::Talvane::Sandbox {

/// Turns what a simulation does into the live stream of a battle and, at the same time, into its replay file.
/// Records are encoded as they are given, so the simulation may go on changing its entities.
///
///     BattleRecorder recorder(battle);
///     Send(recorder.StartPush(battle));
///     recorder.Add(time, TickDamageData{.EntityId = 2, .Shield = 0, .Health = 40});
///     Send(recorder.EndTick(tick));
class BattleRecorder {
public:
    static constexpr BattleProtocol LatestProtocol{.version = 8};

    explicit BattleRecorder(const BattleInitData& start, BattleProtocol protocol = LatestProtocol);

    /// What a new observer gets first. `current` is the battle as it stands, which may be long after its start.
    ServerPush StartPush(const BattleInitData& current) const;

    /// Adds an action to the tick under way. The time is in seconds since the start of the battle.
    void Add(float timeStamp, TickAction action);
    /// Closes the tick: its actions go into the replay as one batch, and are returned as the push for the observers.
    ServerPush EndTick(int tick);

    /// The start record and every tick that has ended.
    const Bytes& ReplayFile() const { return replay; }

private:
    std::string battleId;
    BattleProtocol protocol;
    Bytes replay;
    Bytes pendingActions;
    int pendingCount = 0;
};

/// Tells an observer how the battle ended.
ServerPush ToPush(const BattleResult& result);
/// Ends the battle for an observer.
ServerPush BattleExitPush();

} // namespace Com::Brenmoor::Talvane::Sandbox
