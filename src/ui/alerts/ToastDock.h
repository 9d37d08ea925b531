#pragma once

#include "engine/scene/ShownInstances.h"

#include <vector>

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// A panel at the foot of a screen whose top belongs to what the player watches, such as the battle's ability bar:
/// while it is shown, and no window is in front, the column of toasts stands on it, no wider than it is.
class ToastDock final : public ShownInstances<ToastDock> {
public:
    /// The rectangles of those that are shown now.
    static std::vector<Ref<UiRect>> Shown();
};

} // namespace Com::Brenmoor::Talvane
