#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// A panel that the player reads while toasts come and go, such as the chat drawer or the news ticker: the column of
/// toasts keeps clear of its rectangle while it is shown.
class ToastFreeArea final : public Component {
public:
    /// The rectangles of those that are shown now.
    static std::vector<Ref<UiRect>> Shown();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Ref<ToastFreeArea>> shown;
};

} // namespace Com::Brenmoor::Talvane
