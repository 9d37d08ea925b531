#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the label on its object showing a time, or how far that is from now. Disable it to show something else.
class TimestampText : public Component {
public:
    enum class DisplayMode { ServerTime, TimeAgo, TimeUntilHMS, TimeUntilDayHour, TimeUntilMS };

    explicit TimestampText(DisplayMode displayMode = DisplayMode::ServerTime) : displayMode(displayMode) {}

    static std::string Get(DisplayMode displayMode, DateTime timestamp);
    static std::string Plural(int count) { return count < 2 ? "" : "s"; }

    /// Shows the time at once, and enables the component if its text changes as time passes.
    void Set(DateTime value);
    void Set(DateTime value, DisplayMode mode);
    void Refresh();

protected:
    void OnEnable() override;

private:
    void Show();

    DisplayMode displayMode;
    DateTime timestamp;
};

} // namespace Com::Brenmoor::Talvane
