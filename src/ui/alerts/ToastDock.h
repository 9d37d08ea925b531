#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {

/// A panel at the foot of a screen whose top belongs to what the player watches, such as the battle's ability bar:
/// while it is shown, and no window is in front, the column of toasts stands on it, no wider than it is.
class ToastDock final : public Component {
public:
    /// The rectangles of those that are shown now.
    static std::vector<Ref<UiRect>> Shown();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Ref<ToastDock>> shown;
};

} // namespace Com::Brenmoor::Talvane
