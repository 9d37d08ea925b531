/*
 * Fetches the status record over HTTP and keeps the last good one for the length of TTL.
 * LoadStatus answers from memory or starts Fetch, which waits, sends the request, stores the
 * result and only then tells the callback and the event's listeners.
 */
#include "startup/signin/StatusLoader.h"

#include "base/Logger.h"
#include "net/web/JsonData.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/HttpClient.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

constexpr StrippingLogger Log = StrippingLogger::Create<StatusLoader>();
constexpr double DelaySeconds = 0.5;
constexpr TimeSpan Timeout = TimeSpan::FromSeconds(5);

std::optional<StatusLoader::GameStatus> ReadStatus(const HttpResponse& response) {
    const std::optional<JsonData> json = WebRequestExtensions::ParseJson(response);
    if (!json) {
        return std::nullopt;
    }
    // One field that throws gives up the whole record, so callers never see a half-filled one.
    // Only loginImage may be missing.
    try {
        return StatusLoader::GameStatus{
            .loginImage = json->Contains("loginImage") ? json->GetNullableString("loginImage") : std::nullopt,
            .online = json->GetBool("online"),
            .offlineMessage = json->GetString("offlineMessage"),
            .version = Version::Parse(json->GetString("version")),
        };
    } catch (const std::exception& error) {
        Log.Warn("The status record is malformed: " + Logger::Describe(error));
        return std::nullopt;
    }
}

} // namespace

std::optional<StatusLoader::GameStatus> StatusLoader::cachedStatus;

bool StatusLoader::GameStatus::IsValidVersion() const {
    // With 1.4 as the newest version, a 1.3 client fails, while 1.4 and a 1.5 ahead of the service
    // pass.
    return version <= PlatformBuildSettings::BuildVersion();
}

void StatusLoader::LoadStatus(Callback callback) {
    // A record loaded at 12:00:00 is served until 12:00:59 and fetched anew from 12:01:00. The
    // event is not raised for a remembered one.
    if (!cachedStatus || lastLoad <= DateTime::UtcNow() - TTL) {
        CoroutineSurrigate::StartNow(Fetch(std::move(callback)));
    } else if (callback) {
        callback(cachedStatus);
    }
}

void StatusLoader::Forget() {
    cachedStatus.reset();
    lastLoad = {};
}

Routine StatusLoader::Fetch(Callback callback) {
    LOG_DEBUG(Log, "Loading " + PlatformBuildSettings::StatusURL());
    co_await Wait::RealSeconds(DelaySeconds);

    HttpRequest request = WebRequestExtensions::CreateDefaultGet(PlatformBuildSettings::StatusURL());
    request.timeout = Timeout;
    const HttpCall call = HttpClient::Send(std::move(request));
    co_await call;

    const std::optional<GameStatus> status = ReadStatus(call.Response());
    // A failed load stores nothing and drops the older record, so the next call fetches again.
    // Storing comes before the callback, which may itself call LoadStatus or Forget; the local
    // copy keeps the event's record intact.
    cachedStatus = status;
    lastLoad = DateTime::UtcNow();
    if (callback) {
        callback(status);
    }
    if (status) {
        OnStatusRefreshed(*status);
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
