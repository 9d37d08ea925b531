#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
struct GoalEvent;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::News {

/// One goal event: what it asks for, who takes part, and how long until it starts, ends or closes.
class EventItem : public GameEventBehaviour {
public:
    Shared<GoalEvent> Item;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> timeText;
    Ref<BaseTextDisplay> participantText;
    Ref<Picture> icon;

    void Set(const Shared<GoalEvent>& event);
    static std::string GetEventTimeText(const GoalEvent& event);

protected:
    void SecondTick() override;
};

/// The events announced after the current one.
class EventItemList : public TemplateList<EventItem> {};

} // namespace Com::Brenmoor::Talvane::Windows::News
