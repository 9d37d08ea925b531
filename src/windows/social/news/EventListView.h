#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
struct GoalEvent;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::News {

class EventItem;
class EventItemList;

/// The current goal event with the player's standing in it, and the events announced after it.
class EventListView : public GameEventBehaviour {
public:
    Ref<SceneObject> loading;
    Ref<SceneObject> content;
    Ref<EventItemList> futureEventList;
    Ref<EventItem> currentItem;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> rankText;
    Ref<GenericButton> viewButton;

    void Load();
    void Load(const std::vector<Shared<GoalEvent>>& events);
    void UpdateState();
    void OnSelfScoreUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SecondTick() override { UpdateState(); }
};

} // namespace Com::Brenmoor::Talvane::Windows::News
