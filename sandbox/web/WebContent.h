#pragma once

#include "model/events/GoalEvent.h"
#include "net/messaging/MessageDictionary.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

class WebServer;

/// What the HTTP services publish: the status, news, the roadmap, alerts, replays and pictures, and the translations
/// and the newsletter beside them. The fields are served as they stand, so a test simply changes them.
struct WebContent {
    struct NewsItem {
        std::string title;
        std::string message;
        std::string dateAdded;
        std::string image;

        MessageDictionary ToMessage() const;
    };

    struct RoadmapItem {
        std::string title;
        std::string description;
        std::string reason;
        /// "completed", "testing", "development", "pending" or "idea".
        std::string state;
        DateTime updated;

        MessageDictionary ToMessage() const;
    };

    /// Fills the fields for the demo, its news telling of the events that run, and adds the routes.
    WebContent(WebServer& web, const std::vector<GoalEvent>& events);
    WebContent(const WebContent&) = delete;
    WebContent& operator=(const WebContent&) = delete;

    bool online = true;
    std::string offlineMessage = "The jump gates are closed for maintenance. We will be back shortly.";
    /// The newest client. One above this program's own version forces an update.
    std::string version;
    std::optional<std::string> loginImage;

    /// Newest first.
    std::vector<NewsItem> news;
    std::vector<RoadmapItem> roadmap;
    /// As the objects of the alert list. There are none at first, since each opens a popup.
    std::vector<MessageDictionary> alerts;
    /// Replay files, by battle id.
    std::map<std::string, Bytes> replays;
    /// Asked for the replay of a battle before its file is looked for, so that one can be played when first wanted.
    std::function<void(const std::string& battleId)> prepareReplay;
    /// The addresses that have asked for the newsletter.
    std::vector<std::string> subscribers;

private:
    MessageDictionary Status() const;
    MessageDictionary Roadmap() const;
    void AddRoutes(WebServer& web);
};

} // namespace Com::Brenmoor::Talvane::Sandbox
