/*
 * Downloads the roadmap as JSON and keeps its entries together with a version mark. OnUpdate calls
 * Load, which calls Reload once the interval has passed. The response replaces entries and mark,
 * raises the event if there is something to show, and sets the badge by comparing the mark with
 * the one that MarkRoadmapSeen stored in the preferences.
 */
#include "client/managers/RoadmapManager.h"

#include "base/TimeSpan.h"
#include "client/managers/NotificationFlags.h"
#include "net/web/JsonData.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "runtime/PlatformBuildSettings.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr const char* ViewedKey = "LastRoadmapViewed";
constexpr TimeSpan ReloadInterval = TimeSpan::FromMinutes(30);

std::vector<RoadmapManager::RoadmapEntry> ReadItems(const JsonData& document) {
    std::vector<RoadmapManager::RoadmapEntry> items;
    for (const JsonData& item : document.GetList("items")) {
        items.push_back({
            .title = item.GetString("title"),
            .description = item.GetString("description"),
            .reason = item.GetString("reason"),
            .state = item.GetString("state"),
            .updated = item.GetTimeStampISO8601("updated"),
        });
    }
    return items;
}

} // namespace

bool RoadmapManager::HasNewRoadmap() {
    // The marks are compared for equality, not for age, so any different version counts as new.
    return Preferences::GetString(ViewedKey, "") != roadmapUpdated;
}

void RoadmapManager::MarkRoadmapSeen() {
    Preferences::SetString(ViewedKey, roadmapUpdated);
}

void RoadmapManager::Load() {
    if (DateTime::UtcNow() - lastUpdate > ReloadInterval) {
        Reload();
    }
}

void RoadmapManager::Forget() {
    entries.clear();
    roadmapUpdated.clear();
    lastUpdate = DateTime::MinValue();
}

void RoadmapManager::Reload() {
    // Set before the request goes out, because Load runs again on the next update and would
    // otherwise start another download. A failed download therefore waits the full 30 minutes as
    // well.
    lastUpdate = DateTime::UtcNow();
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(PlatformBuildSettings::RoadmapURL()),
                     [](const HttpResponse& response) {
                         if (const auto document = WebRequestExtensions::ParseJson(response);
                             document && document->Contains("items")) {
                             // Entries and mark are both read before either field is assigned, so
                             // the stored pair changes together.
                             auto items = ReadItems(*document);
                             roadmapUpdated = document->GetString("lastUpdated");
                             entries = std::move(items);
                         }
                         if (HasRoadmap()) {
                             OnRoadmapUpdated();
                         }
                         NotificationFlags::RoadmapUpdateFlag.SetActive(HasNewRoadmap());
                     });
}

} // namespace Com::Brenmoor::Talvane
