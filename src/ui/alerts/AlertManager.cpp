/*
 * Downloads the alert list, holds it in static state and picks from it on request. Load() hands a
 * parsed response to Read(), which replaces the list, starts the image downloads and trims
 * AlertHistory to the ids received. Get() then walks the list in the server's order and returns a
 * copy of the first alert that passes every test. It counts nothing itself: whoever shows the
 * alert must call SetImpession(), which feeds both the total and the session limits.
 */
#include "ui/alerts/AlertManager.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/Device.h"
#include "runtime/FocusManager.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"
#include "ui/alerts/AlertHistory.h"
#include "ui/alerts/ImageAlertCache.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr StrippingLogger log = StrippingLogger::Create<AlertManager>();

std::string Segment(std::string_view name) {
    // Encoding keeps a name with a space or a slash within one segment of the path.
    return Strings::PercentEncode(Utf8::ToLower(name));
}

bool IsDue(const AlertDefinition& alert) {
    const DateTime now = DateTime::UtcNow();
    // An alert never seen has its last impression in 1970, so this passes for ordinary
    // frequencies. With the default of 86400, one seen at noon is due again at noon the next day.
    return now - AlertHistory::ImpressionLast(alert._id) >= TimeSpan::FromSeconds(alert.impressionFrequency) &&
           now >= alert.startAt && now <= alert.endAt &&
           FocusManager::SessionDuration() >= TimeSpan::FromSeconds(alert.minSessionTime) &&
           FocusManager::SessionCount() >= alert.minSessionTotal;
}

bool CanBeShown(const AlertDefinition& alert) {
    const Version version = PlatformBuildSettings::BuildVersion();
    // Requiring meta here is what lets the popup read alert.meta without a test of its own. An
    // alert with a picture is held back until the picture is loaded.
    return alert.meta && version >= alert.minVersion && version <= alert.maxVersion &&
           (!alert.HasImage() || ImageAlertCache::IsLoaded(*alert.imageUri));
}

} // namespace

void AlertManager::Load(const std::string& uri) {
    const std::string address =
        Format("{0}/{1}/{2}", uri, Segment(Device::PlatformName()), Segment(Device::LanguageName()));
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(address), [](const HttpResponse& response) {
        if (const std::optional<JsonData> json = WebRequestExtensions::ParseJson(response)) {
            Read(*json);
        }
    });
}

void AlertManager::Read(const JsonData& json) {
    // The list is emptied before the key is looked for, so an answer without "alerts" leaves no
    // alerts but doesn't touch the history.
    alertDefinitions.clear();
    if (!json.Contains("alerts")) {
        return;
    }
    try {
        std::vector<std::string> ids;
        for (const JsonData& entry : json.GetList("alerts")) {
            // The reference holds only until the next emplace_back(), which may move the vector's
            // elements, so it must not be kept beyond this pass.
            const AlertDefinition& alert = alertDefinitions.emplace_back(AlertDefinition::Read(entry));
            if (alert.HasImage() && AlertHistory::ImpressionCount(alert._id) < alert.impressionMaxTotal) {
                PreFetchImage(*alert.imageUri);
            }
            ids.push_back(alert._id);
        }
        // Trimming waits until the whole list has been read. If an entry throws, this is skipped
        // and the alerts after it keep their counts, while the entries read before it stay in the
        // list.
        AlertHistory::LoadHistory(ids);
    } catch (const std::exception& error) {
        log.Error(error);
    }
}

std::optional<AlertDefinition> AlertManager::Get(const Predicate& predicate) {
    FollowSession();
    // The pause is measured from the last recorded impression of any alert, so pressing a button
    // on one holds back all the others for 30 seconds.
    if (DateTime::UtcNow() - lastAlert < MinTimeBetweenAlerts) {
        return std::nullopt;
    }
    for (const AlertDefinition& alert : alertDefinitions) {
        if (HasImpressionsLeft(alert) && IsDue(alert) && CanBeShown(alert) && predicate(alert)) {
            return alert;
        }
    }
    return std::nullopt;
}

std::optional<AlertDefinition> AlertManager::GetForPlacement(std::string_view position) {
    return Get([position](const AlertDefinition& alert) { return alert.HasPlacement(position); });
}

void AlertManager::SetImpession(const AlertDefinition& definition) {
    lastAlert = DateTime::UtcNow();
    AlertHistory::IncImpressionCount(definition._id);
    ++sessionImpressions[definition._id];
}

void AlertManager::PreFetchImage(const std::string& uri) {
    ImageAlertCache::PreFetch(uri);
}

void AlertManager::Forget() {
    alertDefinitions.clear();
    lastAlert = DateTime();
    currentSession = -1;
    sessionImpressions.clear();
    AlertHistory::Forget();
    ImageAlertCache::Forget();
}

void AlertManager::FollowSession() {
    // The exchange stores the new count and yields the old one. Starting from -1 with a session
    // count of 3, the first call clears the map; the next compares 3 with 3 and leaves it.
    if (std::exchange(currentSession, FocusManager::SessionCount()) != FocusManager::SessionCount()) {
        sessionImpressions.clear();
    }
}

bool AlertManager::HasImpressionsLeft(const AlertDefinition& alert) {
    // Indexing adds a zero for an id not yet seen this session, so a new alert starts with its
    // full allowance.
    return sessionImpressions[alert._id] < alert.impressionMaxSession &&
           AlertHistory::ImpressionCount(alert._id) < alert.impressionMaxTotal;
}

} // namespace Com::Brenmoor::Talvane
