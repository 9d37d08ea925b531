#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Reports the events that belong to no view: a new play session, the station login and a newly linked gaming account.
class TrackingManager final : public Component {
protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    static inline std::optional<std::string> lastSignOnProvider;
};

} // namespace Com::Brenmoor::Talvane
