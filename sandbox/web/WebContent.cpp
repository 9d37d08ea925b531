/*
 * Publishes the demo's status, news, roadmap, alerts, replays, translations and pictures over
 * HTTP. The constructor fills the news and the roadmap once, then hands the server a handler for
 * each route. Handlers that need the content keep a pointer to it and read its fields at each
 * request, so a changed field shows in the next answer. The object must therefore outlive the last
 * request that the server serves.
 */
#include "sandbox/web/WebContent.h"

#include "base/Format.h"
#include "platform/BuildInfo.h"
#include "sandbox/web/Pictures.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/DemoChat.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Shared by the date of each roadmap item and by `lastUpdated`, so the newest item and the list
// carry the same text.
constexpr const char* RoundTripPattern = "O";

/// Each event that runs now is announced on the day that it began, in its own words, so that the news tells of the
/// events that the world has and of no other.
std::vector<WebContent::NewsItem> DemoNews(const WebServer& web, DateTime today, const std::vector<GoalEvent>& events) {
    const auto item = [&](DateTime day, const std::string& picture, std::string title, std::string message) {
        // The address holds the server's port, so the server has to be listening before the news
        // is made.
        return WebContent::NewsItem{std::move(title), std::move(message), day.ToString("yyyy-MM-dd"),
                                    web.Url(Format("/pictures/{0}.png", picture))};
    };
    std::vector<WebContent::NewsItem> news;
    const DateTime now = DateTime::UtcNow();
    for (const GoalEvent& event : events) {
        if (event.startAt <= now && now < event.endAt) {
            const std::string name = Format("{0}{1}", event.participant, event.type);
            // The length is cut to whole days: an event of 60 hours is told as 2 days.
            news.push_back(item(event.startAt.Date(), event._id, "{T:NewsPost_EventTitle|e:" + name + "}",
                                Format("{{T:NewsPost_EventText|e:{0}|d:{1}}}", name,
                                       static_cast<int>((event.endAt - event.startAt).TotalDays()))));
        }
    }
    news.push_back(item(today.AddDays(-6), "season", "{T:NewsPost_SeasonTitle}", "{T:NewsPost_SeasonText}"));
    news.push_back(item(today.AddDays(-15), "shipyard", "{T:NewsPost_ShipyardTitle}", "{T:NewsPost_ShipyardText}"));
    // Year, month and day in that order compare as text just as they do as dates. The sort is
    // stable, so items of one day keep the order in which they were added, events first.
    std::ranges::stable_sort(news, std::greater(), &WebContent::NewsItem::dateAdded);
    return news;
}

std::vector<WebContent::RoadmapItem> DemoRoadmap(DateTime today) {
    const auto item = [](const std::string& name, const char* state, DateTime updated) {
        return WebContent::RoadmapItem{"{T:Roadmap_" + name + "Title}", "{T:Roadmap_" + name + "Desc}",
                                       "{T:Roadmap_" + name + "Reason}", state, updated};
    };
    // These are not in order of date; `Roadmap` looks for the newest itself.
    return {
        item("Formations", "completed", today.AddDays(-15)), item("Projects", "completed", today.AddDays(-3)),
        item("Carriers", "development", today.AddDays(-5)),  item("Convoys", "pending", today.AddDays(-21)),
        item("Paint", "idea", today.AddDays(-34)),
    };
}

/// The stand-in knows what the world says in English and Spanish. Any other text it cannot translate, and its answer
/// carries no text.
WebResponse Translate(const WebRequest& request) {
    // A body that is no JSON object reads as an empty one, and so lacks both required fields.
    const MessageDictionary body = request.Json();
    const auto target = body.Required<std::string>("target");
    const auto original = body.Required<std::string>("text");
    return WebResponse::Json({{"text", KnownTranslation(original, target)}, {"provider", "Sandbox"}});
}

/// The pictures of one pack show the same planet, each in the shape of the place that the client gives it, so that
/// nothing is stretched: the promotion bar is three times as wide as high, a pack's panels a little less than twice.
WebResponse PaintOffer(const WebRequest& request) {
    const std::string& name = request.arguments.at(0);
    // A view, so that `pack` points into the request's own string; `substr` on the string itself
    // would leave it pointing into a temporary.
    const std::string_view file = name;
    // Takes what lies between the first underscore and the last dot: "panellarge_nova.jpg" gives
    // 11 and 15 - 10 - 1 = 4, hence "nova". With no underscore the unsigned sums wrap round to the
    // whole stem.
    const std::string_view pack = file.substr(file.find('_') + 1, file.rfind('.') - file.find('_') - 1);
    // The name still chooses the file format, while the pack seeds the drawing.
    if (name.starts_with("promobar_")) {
        return PaintPicture(name, 576, 192, pack);
    }
    return name.starts_with("panellarge_") ? PaintPicture(name, 800, 464, pack) : PaintPicture(name, 360, 208, pack);
}

} // namespace

MessageDictionary WebContent::NewsItem::ToMessage() const {
    return {{"title", title}, {"message", message}, {"dateAdded", dateAdded}, {"image", image}};
}

MessageDictionary WebContent::RoadmapItem::ToMessage() const {
    return {
        {"title", title},
        {"description", description},
        {"reason", reason},
        {"state", state},
        {"updated", updated.ToString(RoundTripPattern)},
    };
}

WebContent::WebContent(WebServer& web, const std::vector<GoalEvent>& events)
    : version(BuildInfo::VersionText()),
      news(DemoNews(web, DateTime::UtcNow().Date(), events)),
      roadmap(DemoRoadmap(DateTime::UtcNow().Date())) {
    AddRoutes(web);
}

MessageDictionary WebContent::Status() const {
    MessageDictionary status{{"online", online}, {"offlineMessage", offlineMessage}, {"version", version}};
    // Without a login image the key is left out altogether.
    return status.AddUnlessNull("loginImage", loginImage);
}

MessageDictionary WebContent::Roadmap() const {
    // `max` must not be given an empty range, so an empty roadmap reports a default date.
    const DateTime newest = roadmap.empty() ? DateTime() : std::ranges::max(roadmap, {}, &RoadmapItem::updated).updated;
    return {{"items", roadmap}, {"lastUpdated", newest.ToString(RoundTripPattern)}};
}

void WebContent::AddRoutes(WebServer& web) {
    web.Get("/status", [this](const WebRequest&) { return WebResponse::Json(Status()); });
    web.Get("/news", [this](const WebRequest&) { return WebResponse::Json({{"items", news}}); });
    web.Get("/roadmap", [this](const WebRequest&) { return WebResponse::Json(Roadmap()); });
    web.Get("/alerts/*/*", [this](const WebRequest&) { return WebResponse::Json({{"alerts", alerts}}); });
    for (const char* page : {"/terms", "/privacy"}) {
        web.Get(page, [](const WebRequest&) {
            return WebResponse{.body = "This demo runs on your computer alone. It has no terms and collects nothing."};
        });
    }
    web.Post("/translate", Translate);
    web.Get("/email/subscribe", [this](const WebRequest& request) {
        // Without an address `at` throws, which the server answers with an internal error, and
        // nothing is added. Repeated addresses are kept.
        subscribers.push_back(request.query.at("address"));
        return WebResponse::Json({});
    });
    // The return type is spelled out because a lambda cannot deduce one from braced lists.
    web.Get("/replay/*/*", [this](const WebRequest& request) -> WebResponse {
        // Runs before the lookup, since it may be what puts the replay there. Calling an empty
        // function would throw.
        if (prepareReplay) {
            prepareReplay(request.arguments.at(1));
        }
        const auto replay = replays.find(request.arguments.at(1));
        if (replay == replays.end()) {
            return {.status = WebResponse::NotFound};
        }
        // Copied by its length, so zero bytes within the replay survive.
        return {.contentType = "application/octet-stream", .body = {replay->second.begin(), replay->second.end()}};
    });
    // The full name is the seed here, so the same name under `/share` shows the same picture.
    web.Get("/pictures/*", [](const WebRequest& request) { return PaintPicture(request.arguments.at(0), 768, 384); });
    web.Get("/share/*", [](const WebRequest& request) { return PaintPicture(request.arguments.at(0), 768, 384); });
    web.Get("/offers/*", PaintOffer);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
