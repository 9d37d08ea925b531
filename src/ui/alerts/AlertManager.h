#pragma once

#include "ui/alerts/AlertDefinition.h"

#include <functional>
#include <map>

namespace Com::Brenmoor::Talvane {

/// Holds the server's list of alerts, and picks the one that may be shown now.
class AlertManager {
public:
    using Predicate = std::function<bool(const AlertDefinition&)>;

    static constexpr TimeSpan MinTimeBetweenAlerts = TimeSpan::FromSeconds(30);

    /// Downloads the list for this platform and language from below that address. If that fails the old list stays.
    static void Load(const std::string& uri);
    /// Replaces the list, and fetches the pictures that may still be needed. A malformed alert ends the reading.
    static void Read(const JsonData& json);

    /// The first alert that is complete, within all its limits, has its picture, and suits the predicate.
    static std::optional<AlertDefinition> Get(const Predicate& predicate);
    static std::optional<AlertDefinition> GetForPlacement(std::string_view position);

    static void SetImpession(const AlertDefinition& definition);
    static void PreFetchImage(const std::string& uri);
    /// Lets go of the list, the session's counts and what waits to be downloaded: they belong to the run that ends.
    static void Forget();

private:
    static void FollowSession();
    static bool HasImpressionsLeft(const AlertDefinition& alert);

    static inline std::vector<AlertDefinition> alertDefinitions;
    static inline DateTime lastAlert;
    static inline int currentSession = -1;
    static inline std::map<std::string, int> sessionImpressions;
};

} // namespace Com::Brenmoor::Talvane
