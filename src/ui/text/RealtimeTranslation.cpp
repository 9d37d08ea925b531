/*
 * Has texts translated by a web service, one request at a time, and caches the results for a day.
 * Translate answers from the cache, or files the callback in awaiting and the request in pending.
 * The component's routine, ProcessQueue, works through pending, and FireAwaits hands each result
 * to the callbacks filed under its key. The containers belong to the process and not to the
 * component, so OnDestroy has to empty them.
 */
#include "ui/text/RealtimeTranslation.h"

#include "engine/scene/Routine.h"
#include "net/client/MemCache.h"
#include "net/web/StringExtensions.h"
#include "net/web/WebRequestExtensions.h"
#include "runtime/StrippingLogger.h"

#include <deque>
#include <map>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr StrippingLogger Log = StrippingLogger::Create<RealtimeTranslation>();
constexpr TimeSpan CacheLifetime = TimeSpan::FromDays(1);
constexpr double SecondsBetweenExchanges = 0.5;

struct PendingTranslation {
    std::string text;
    std::string target;
    std::string source;

    // The languages are part of the key, so one text asked for in DE and in FR is kept twice.
    std::string Key() const { return StringExtensions::MD5Hash(text + target + source); }

    MessageDictionary ToMessage() const {
        MessageDictionary body;
        body.Add("target", target).Add("text", text);
        if (!source.empty()) {
            body.Add("source", source);
        }
        return body;
    }
};

std::string apiEndPoint;
MemCache<Translated> translations;
std::deque<PendingTranslation> pending;
std::map<std::string, std::vector<RealtimeTranslation::Callback>> awaiting;

Translated ReadReply(const PendingTranslation& request, const std::optional<JsonData>& reply) {
    Translated result{
        .originalText = request.text, .originalIsoCode = request.source, .translatedIsoCode = request.target};
    if (reply && reply->Contains("text") && reply->Contains("provider")) {
        try {
            // The translated text is read last, so an exception from either line leaves it unset,
            // and the caller still gets a result.
            result.provider = reply->GetString("provider");
            result.translatedText = reply->GetNullableString("text");
        } catch (const std::exception& error) {
            Log.Warn(error);
        }
    }
    return result;
}

/// A caller that throws must not end the worker, which all later requests depend on.
void FireAwaits(const std::string& key, const Translated& translation) {
    // The callbacks leave the map before they run, so one that calls Translate again can add to
    // awaiting without changing the list being walked.
    const auto callers = awaiting.extract(key);
    if (callers.empty()) {
        return;
    }
    for (const RealtimeTranslation::Callback& callback : callers.mapped()) {
        try {
            callback(translation);
        } catch (const std::exception& error) {
            Log.Error(error);
        }
    }
}

} // namespace

void RealtimeTranslation::Init(std::string endPoint) {
    apiEndPoint = std::move(endPoint);
    // A further call changes the end point but adds no second component while there is one.
    if (!instance) {
        instance = &SceneObject::Create("RealtimeTranslation").Add<RealtimeTranslation>();
    }
}

void RealtimeTranslation::Translate(std::string text, std::string target, std::string source, Callback onComplete) {
    PendingTranslation request{std::move(text), std::move(target), std::move(source)};
    const std::string key = request.Key();
    if (const auto known = translations.Find(key)) {
        onComplete(*known);
        return;
    }
    awaiting[key].push_back(std::move(onComplete));
    pending.push_back(std::move(request));
}

void RealtimeTranslation::OnEnable() {
    // A worker that is still running goes on; a second one would take requests from the same queue
    // and break the pace between exchanges.
    if (worker.IsDone()) {
        worker = StartRoutine(ProcessQueue());
    }
}

void RealtimeTranslation::OnDestroy() {
    // What was asked and learnt belongs to this run: one that follows in the same process asks its own service, and
    // no callback outlives the windows that gave it.
    translations.Clear();
    pending.clear();
    awaiting.clear();
}

Routine RealtimeTranslation::ProcessQueue() {
    while (IsEnabled()) {
        // Without this wait on every pass, an empty queue would keep the loop running and never
        // give control back.
        co_await Wait::EndOfFrame();
        pendingTranslations = static_cast<int>(pending.size());
        if (!pending.empty()) {
            Routine next = ProcessNext();
            co_await next;
        }
    }
}

Routine RealtimeTranslation::ProcessNext() {
    const PendingTranslation request = std::move(pending.front());
    pending.pop_front();
    const std::string key = request.Key();
    // The answer may have come since the request was queued. If two labels ask for the same text,
    // the first exchange serves both, and the second request then finds the cached result and no
    // callbacks left. Without an end point, the callers get their text back with no translation,
    // and nothing is cached.
    if (const auto known = translations.Find(key); known || apiEndPoint.empty()) {
        FireAwaits(key, known.value_or(Translated{.originalText = request.text}));
        co_return;
    }

    const HttpCall call =
        WebRequestExtensions::JsonWebRequest(WebRequestExtensions::CreateDefaultPost(apiEndPoint), request.ToMessage(),
                                             [request, key](const std::optional<JsonData>& reply) {
                                                 const Translated result = ReadReply(request, reply);
                                                 // Stored before the callbacks run, so one that asks
                                                 // for the same again is answered from the cache.
                                                 translations.Set(key, result, CacheLifetime);
                                                 FireAwaits(key, result);
                                             });
    co_await call;
    ++completedTranslations;
    // Requests answered without the service return above and skip this pause, so it slows down
    // real exchanges only.
    co_await Wait::Seconds(SecondsBetweenExchanges);
}

} // namespace Com::Brenmoor::Talvane
