#pragma once

#include "engine/scene/ShownInstances.h"

#include <vector>

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// A panel that the player reads while toasts come and go, such as the chat drawer or the news ticker: the column of
/// toasts keeps clear of its rectangle while it is shown.
class ToastFreeArea final : public ShownInstances<ToastFreeArea> {
public:
    /// The rectangles of those that are shown now.
    static std::vector<Ref<UiRect>> Shown();
};

} // namespace Com::Brenmoor::Talvane
