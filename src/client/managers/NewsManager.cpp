/*
 * Holds the downloaded news in memory and the last seen headline in the preferences. `OnEnable`, a
 * return from pause and `OnUpdate` all lead to `Reload`, which replaces the list when a usable
 * answer arrives and raises `OnNewsUpdated` if there is anything to show. `HasNews` then compares
 * the top headline with the stored one.
 */
#include "client/managers/NewsManager.h"

#include "base/TimeSpan.h"
#include "net/web/JsonData.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "runtime/FocusManager.h"
#include "runtime/PlatformBuildSettings.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr const char* ViewedKey = "LastNewsViewed";
constexpr TimeSpan ReloadInterval = TimeSpan::FromMinutes(30);

std::vector<NewsManager::NewsEntry> ReadItems(const JsonData& document) {
    std::vector<NewsManager::NewsEntry> items;
    for (const JsonData& item : document.GetList("items")) {
        items.push_back({
            .title = item.GetString("title"),
            .message = item.GetString("message"),
            .dateAdded = item.GetString("dateAdded"),
            .image = item.GetString("image"),
        });
    }
    return items;
}

} // namespace

std::optional<NewsManager::NewsEntry> NewsManager::GetNews(int index) {
    // An index outside the list, negative ones included, gives no entry, so callers can step past
    // either end.
    return index >= 0 && index < NewsCount() ? std::optional(news[index]) : std::nullopt;
}

std::string NewsManager::LatestNewsTitle() {
    return news.empty() ? "" : news.front().title;
}

std::string NewsManager::LastNewsViewed() {
    return Preferences::GetString(ViewedKey, "");
}

void NewsManager::SetLastNewsViewed(const std::string& title) {
    Preferences::SetString(ViewedKey, title);
}

bool NewsManager::HasNews() {
    // Only the top title is compared, so another item with the same title does not count as new,
    // while a changed title does.
    return !news.empty() && LastNewsViewed() != LatestNewsTitle();
}

void NewsManager::Forget() {
    news.clear();
    lastUpdate = DateTime::MinValue();
}

void NewsManager::Reload() {
    // Stamped before the answer, because `OnUpdate` would otherwise send another request on every
    // frame until it came. A failed download is therefore tried again after half an hour, or on
    // the next return to the game.
    lastUpdate = DateTime::UtcNow();
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(PlatformBuildSettings::NewsURL()),
                     [](const HttpResponse& response) {
                         // Without an `items` key the old news stays. An `items` list that is
                         // present but empty does replace it, and then no event is raised.
                         if (const auto document = WebRequestExtensions::ParseJson(response);
                             document && document->Contains("items")) {
                             news = ReadItems(*document);
                         }
                         if (!news.empty()) {
                             OnNewsUpdated();
                         }
                     });
}

void NewsManager::OnEnable() {
    WhileEnabled(FocusManager::OnPauseChanged, [](bool isPaused, TimeSpan) {
        // Only the end of a pause reloads, however recent the last download; the half hour starts
        // anew from there.
        if (!isPaused) {
            Reload();
        }
    });
    Reload();
}

void NewsManager::OnUpdate() {
    if (DateTime::UtcNow() - lastUpdate > ReloadInterval) {
        Reload();
    }
}

} // namespace Com::Brenmoor::Talvane
