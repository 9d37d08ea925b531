/*
 * Takes a picture's uri from PreFetch into a queue, from which a tick every second sends at most
 * one download and stores the answer in the file cache. Loading reads only what is cached and
 * starts no download, so a picture has to be asked for through PreFetch first. The queue, the next
 * due time and the running flag live in one shared Downloader, which Forget resets.
 */
#include "ui/alerts/ImageAlertCache.h"

#include "base/Format.h"
#include "net/web/StringExtensions.h"
#include "net/web/WebRequestExtensions.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/FileCache.h"
#include "runtime/StrippingLogger.h"

#include <deque>
#include <set>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr StrippingLogger log = StrippingLogger::Create<ImageAlertCache>();

constexpr TimeSpan FirstPause = TimeSpan::FromSeconds(2);
constexpr TimeSpan Pause = TimeSpan::FromSeconds(1);
constexpr TimeSpan PauseAfterFailure = TimeSpan::FromSeconds(4);
constexpr int StatusOk = 200;

// The name depends on the uri alone, which is how IsLoaded and LoadBitmap find what Store wrote.
std::string LocalPath(const std::string& uri) {
    return "imagecache/" + StringExtensions::SHA256Hash(uri);
}

// True only once the picture is written. A status such as 204, a missing Content-Type and a failed
// write all count as failures, and earn the longer pause.
bool Store(const std::string& uri, const HttpResponse& response) {
    if (!response.Succeeded() || response.status != StatusOk) {
        log.Warn(Format("Fail PreFetchImage (status:{0}): {1}", response.status, uri));
        return false;
    }
    const std::string type = response.Header("Content-Type").value_or("");
    if (type != "image/png" && type != "image/jpeg") {
        log.Warn(Format("Fail PreFetchImage (invalid type:{0}): {1}", type, uri));
        return false;
    }
    return FileCache::SaveTempString(LocalPath(uri), response.body).has_value();
}

class Downloader {
public:
    /// Its first pause counts from the first picture queued in the run.
    static Downloader& Instance() {
        static Downloader downloader;
        return downloader;
    }

    bool IsQueued(const std::string& uri) const { return std::ranges::count(prefetchQueue, uri) > 0; }
    void Queue(const std::string& uri) {
        // Only the first picture of a run sets the time, so later ones don't push it back.
        // FetchNext relies on it being set whenever the queue holds something.
        if (!nextFetch) {
            nextFetch = DateTime::UtcNow() + FirstPause;
        }
        prefetchQueue.push_back(uri);
    }

    void Forget() {
        prefetchQueue.clear();
        isFetching = false;
        nextFetch.reset();
    }

private:
    Downloader() { CoroutineSurrigate::TickEverySecond.Add(this, &Downloader::FetchNext); }

    void FetchNext() {
        if (isFetching || prefetchQueue.empty() || *nextFetch > DateTime::UtcNow()) {
            return;
        }
        const std::string uri = std::move(prefetchQueue.front());
        prefetchQueue.pop_front();
        isFetching = true;
        LOG_INFO(log, Format("Prefetch uri:\"{0}\" - START", uri));
        // A uri leaves the queue before its download ends, so it can be queued again meanwhile;
        // the second turn then finds the file here and sends nothing.
        if (ImageAlertCache::IsLoaded(uri)) {
            Finish(uri, Pause);
            return;
        }
        HttpClient::Send(WebRequestExtensions::CreateDefaultGet(uri), [this, uri](const HttpResponse& response) {
            Finish(uri, Store(uri, response) ? Pause : PauseAfterFailure);
        });
    }

    // The pause counts from the end of a download, and the next tick after it fetches: one that
    // ends at 10.3 s with a pause of 1 s is due at 11.3 s, so a tick at 11.0 s passes and one at
    // 12.0 s sends.
    void Finish(const std::string& uri, TimeSpan pause) {
        isFetching = false;
        nextFetch = DateTime::UtcNow() + pause;
        LOG_INFO(log, Format("Prefetch uri:\"{0}\" - END", uri));
    }

    std::deque<std::string> prefetchQueue;
    bool isFetching = false;
    std::optional<DateTime> nextFetch;
};

} // namespace

void ImageAlertCache::PreFetch(const std::string& uri) {
    Downloader& downloader = Downloader::Instance();
    if (!downloader.IsQueued(uri) && !IsLoaded(uri)) {
        LOG_INFO(log, "PreFetchImage: " + uri);
        downloader.Queue(uri);
    }
}

void ImageAlertCache::Forget() {
    Downloader::Instance().Forget();
}

bool ImageAlertCache::IsLoaded(const std::string& uri) {
    return FileCache::Exists(LocalPath(uri));
}

TexturePtr ImageAlertCache::Load(const std::string& uri) {
    std::optional<Bitmap> bitmap = LoadBitmap(uri);
    return bitmap ? Texture::Create(std::move(*bitmap)) : nullptr;
}

std::optional<Bitmap> ImageAlertCache::LoadBitmap(const std::string& uri) {
    // A waiting image asks every frame, and a damaged file is not worth reading that often.
    static std::set<std::string> unreadable;
    if (Downloader::Instance().IsQueued(uri) || unreadable.contains(uri)) {
        return std::nullopt;
    }
    const auto file = FileCache::LoadTemp(LocalPath(uri));
    if (!file) {
        return std::nullopt;
    }
    std::optional<Bitmap> bitmap = Bitmap::Decode(*file);
    // Only a file that exists but can't be decoded is remembered, for the rest of the process. A
    // missing one is not, as its download may still come.
    if (!bitmap) {
        log.Warn("Unreadable picture: " + uri);
        unreadable.insert(uri);
    }
    return bitmap;
}

} // namespace Com::Brenmoor::Talvane
