/*
 * Shares a picture through the platform's share sheet, fetching a generic one when the caller has
 * none. Share starts DownloadAndShare on the scheduler; the routine polls the image cache until a
 * picture arrives or time runs out, then ShowSheet writes it to FileCache and opens the sheet.
 * Exceptions from ShowSheet are logged, and the completion callback, if there is one, runs
 * afterwards either way.
 */
#include "runtime/GenericShare.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/scene/Routine.h"
#include "platform/Configuration.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/VendorServices.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/FileCache.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"
#include "ui/alerts/ImageAlertCache.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr const char* Invitation = "Build a station, command a fleet and join me in Talvane!";
constexpr const char* GenericPicturePath = "/share/sharegeneric_001.png";
constexpr const char* ShareFileName = "share.jpg";
constexpr TimeSpan PictureTimeout = TimeSpan::FromSeconds(30);
constexpr double PollSeconds = 0.1;

const StrippingLogger log = StrippingLogger::Create<GenericShare>();

std::optional<Bitmap> PollGenericPicture() {
    const std::string url = Configuration::Current().shareImageUrl + GenericPicturePath;
    ImageAlertCache::PreFetch(url);
    return ImageAlertCache::LoadBitmap(url);
}

void ShowSheet(const std::optional<Bitmap>& picture) {
    if (!picture) {
        throw std::runtime_error("The picture to share never arrived");
    }
    // The name is fixed, so each share replaces the previous picture.
    const auto file = FileCache::SaveTemp(ShareFileName, picture->EncodeJpeg());
    if (!file) {
        throw std::runtime_error("The picture to share could not be written");
    }
    std::string authority = PlatformBuildSettings::PackageIdentifier();
    authority += ".fileprovider";
    VendorServices::Current().shareSheet->Show({
        .title = "Share Via",
        .text = Strings::Trim(Configuration::Current().shareUrl + "\n" + Invitation),
        .file = *file,
        .fileType = "image/jpg",
        .fileAuthority = authority,
    });
}

} // namespace

// Parameters are taken by value because the routine outlives the call that started it, and
// references could dangle across a co_await.
Routine GenericShare::DownloadAndShare(std::string /*text*/, std::optional<Bitmap> picture,
                                       std::function<void()> onComplete) {
    co_await Wait::EndOfFrame();
    const DateTime deadline = DateTime::UtcNow() + PictureTimeout;
    while (!picture) {
        picture = PollGenericPicture();
        // The deadline is tested after a poll, so at least one takes place; on a time-out the
        // picture stays empty and ShowSheet throws.
        if (picture || DateTime::UtcNow() > deadline) {
            break;
        }
        // At 0.1 s a wait, the 30 s allow about 300 polls.
        co_await Wait::RealSeconds(PollSeconds);
    }
    // Caught here so that a failed share still reaches onComplete.
    try {
        ShowSheet(picture);
    } catch (const std::exception& error) {
        log.Error(error);
    }
    if (onComplete) {
        onComplete();
    }
}

void GenericShare::Share(std::string_view text, std::optional<Bitmap> picture, std::function<void()> onComplete) {
    log.InfoAlways("Share screenCap:" + (picture ? Format("{0}x{1}", picture->Width(), picture->Height()) : ""));
    CoroutineSurrigate::StartNow(DownloadAndShare(std::string(text), std::move(picture), std::move(onComplete)));
}

} // namespace Com::Brenmoor::Talvane
