#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;

/// A small count badge, which its layout widens to the number.
class NotificationPip : public Component {
public:
    Ref<BaseTextDisplay> countText;

    /// A count of 0 hides the badge.
    void Set(int count, bool andMore = false);
};

} // namespace Com::Brenmoor::Talvane
