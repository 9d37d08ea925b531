#pragma once

#include "ui/lists/TemplateList.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows {

/// The rows of an event's leaders or of its contributions.
class LeaderboardItemScrollArea final : public TemplateList<LeaderboardItemDisplay> {};

} // namespace Com::Brenmoor::Talvane::Windows
