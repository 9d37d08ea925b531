#pragma once

#include "engine/scene/Component.h"
#include "world/battle/BattleReplayData.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The clock of the battle on screen, which hands out the actions whose time has come. Live, it trails the server by
/// enough for the next moments to have arrived, and never runs backwards. In a replay the viewer sets its speed.
class BattleReplayController final : public Component {
public:
    static constexpr int MaxTimeScale = 10;

    void Load(Shared<BattleReplayData> data, bool isLive);
    /// Lets go of the battle. The kind of battle and the time stay as they were.
    void Unload() { battleReplayData = {}; }
    bool IsLoaded() const { return static_cast<bool>(battleReplayData); }

    /// Ignored while live.
    void SetTimeScale(int scale);
    int ReplayTimeScale() const { return IsLive ? 1 : timeScale; }
    DateTime BattleStartTime() const { return battleReplayData->initData.startAt; }

    /// Advances the time by one frame.
    void UpdateOffset();
    /// Sets a live battle's time from the server's clock and the connection's ping in milliseconds.
    void FollowServer(DateTime serverTime, float averagePing);
    /// The next action if it is due, or else null. Each is handed out once, in the order of arrival.
    const TickActionData* DequeueAction();

    bool HasEntityPosition(int entityId) const { return battleReplayData->HasEntityPosition(entityId); }
    /// The pose that many seconds from now.
    BattlePose GetEntityPosition(int entityId, float offset = 0) const {
        return battleReplayData->GetEntityPosition(entityId, CurrentOffset + offset);
    }

    Shared<BattleReplayData> battleReplayData;
    bool IsLive = true;
    /// Seconds since the start of the battle.
    float CurrentOffset = 0;
    int timeScale = 1;
    /// How far a live battle trails the server, in milliseconds.
    float interpolation = 0;

private:
    void AdvanceReplay(float realSeconds);

    std::size_t replayActionIndex = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
