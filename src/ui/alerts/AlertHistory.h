#pragma once

#include "base/DateTime.h"
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// How often and when this device has seen each alert. Every change is stored in the preferences.
class AlertHistory {
public:
    static int ImpressionCount(const std::string& id);
    /// The start of 1970 for an alert that has never been seen.
    static DateTime ImpressionLast(const std::string& id);
    static void IncImpressionCount(const std::string& id);

    /// Forgets all alerts but these.
    static void LoadHistory(const std::vector<std::string>& ids);
    static void ClearCache();
    /// Drops what was read, so that the next run reads the history again from the data folder it is given.
    static void Forget();
};

} // namespace Com::Brenmoor::Talvane
