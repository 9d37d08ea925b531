#pragma once

#include "client/GameEventBehaviour.h"
#include "client/web/LeaderboardEntry.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
struct GoalEventContribution;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class LeaderboardItemScrollArea;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Windows::Events {

/// The first fifty of the current event: players, or corporations in a corporation event.
class GoalEventLeaderboardView final : public GameEventBehaviour {
public:
    Ref<SceneObject> loader;
    Ref<SceneObject> content;
    Ref<LeaderboardItemScrollArea> leaderList;
    /// The enclosing one, unless it is given another.
    Ref<ScrollingArea> scrollingArea;

    void Reload();
    void Load(const std::vector<LeaderboardEntry>& entries);

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Reload(); }
    void OnCorporationUpdate() override { Reload(); }
};

/// How much each member of the player's corporation has added to its score in a corporation event.
class EventContributionsView final : public GameEventBehaviour {
public:
    Ref<SceneObject> loader;
    Ref<SceneObject> noContributions;
    Ref<SceneObject> invalidEvent;
    Ref<LeaderboardItemScrollArea> leaderList;

    void Reload();

protected:
    void OnEnable() override;

private:
    void OnContributions(const Shared<GoalEventContribution>& contributions);
};

} // namespace Com::Brenmoor::Talvane::Windows::Events
