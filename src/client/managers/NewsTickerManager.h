#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Holds the lines that the server pushes for the home screen's ticker.
class NewsTickerManager final : public Component {
public:
    /// Emptied without an event when the connection is lost.
    static inline std::vector<std::string> CurrentNewsTicker;
    static inline Event<> OnNewsTickerUpdated;

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
