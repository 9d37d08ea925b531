/*
 * Fetches leaderboard data with GET requests and turns each reply into a shared object or null.
 * Both public calls go through LoadAsync, which builds the address and takes a reader function for
 * the expected shape. ReadResponse keeps failures away from the callback, which sees only a null
 * result.
 */
#include "client/web/LeaderboardApi.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "net/web/WebRequestExtensions.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<LeaderboardApi>();

// Checks for the list first but passes on the whole reply, because the id and total stand beside
// the list.
Shared<LeaderboardResult> GetLeaderboardResult(const MessageDictionary& reply) {
    if (!reply.ContainsKeyNotNull("leaderboard")) {
        return nullptr;
    }
    return MakeShared<LeaderboardResult>(LeaderboardResult::Read(reply));
}

Shared<LeaderboardEntry> GetSingleResult(const MessageDictionary& reply) {
    return reply.Optional<Shared<LeaderboardEntry>>("entry");
}

// A failed request, a body that is not JSON and a message the reader rejects all give null; only
// the last is logged here.
template <class T>
Shared<T> ReadResponse(const HttpResponse& response, Shared<T> (*read)(const MessageDictionary&)) {
    try {
        const auto reply = response.Succeeded() ? MessageDictionary::FromJson(response.body) : std::nullopt;
        return reply ? read(*reply) : nullptr;
    } catch (const MessageError& error) {
        log.Warn(error);
        return nullptr;
    }
}

template <class T>
void LoadAsync(const std::string& leaderboardId, const std::string& path, Shared<T> (*read)(const MessageDictionary&),
               std::function<void(const Shared<T>&)> onResult) {
    const std::string url =
        Format("{0}/{1}/{2}", PlatformBuildSettings::LeaderboardURL(), Strings::PercentEncode(leaderboardId), path);
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(url),
                     [read, onResult = std::move(onResult)](const HttpResponse& response) {
                         onResult(ReadResponse(response, read));
                     });
}

} // namespace

void LeaderboardApi::GetLeaderboardList(const std::string& leaderboardId, int offset, int count,
                                        OnGetLeaderboardList onResult) {
    // The slash separates two path segments, so it must stay unencoded: offset 50 and count 25
    // give "50/25".
    LoadAsync(leaderboardId, Format("{0}/{1}", offset, count), GetLeaderboardResult, std::move(onResult));
}

void LeaderboardApi::GetLeaderboardItem(const std::string& leaderboardId, const std::string& id,
                                        OnGetLeaderboardItem onResult) {
    // The id is free text and must stay one segment, so "a/b" is sent as "a%2Fb".
    LoadAsync(leaderboardId, Strings::PercentEncode(id), GetSingleResult, std::move(onResult));
}

} // namespace Com::Brenmoor::Talvane
