#pragma once

#include <string>

namespace Com::Brenmoor::Talvane {
struct GoalEvent;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Events {

/// Where an event stands in its time: how long until it starts, ends or closes, or that it is over.
std::string GetEventTimeText(const GoalEvent& event);

} // namespace Com::Brenmoor::Talvane::Windows::Events
