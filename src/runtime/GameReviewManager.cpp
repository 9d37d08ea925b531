/*
 * Logs the request and opens the store's review address through UrlOpener; RequestReview goes
 * through OpenStoreReview, so one request writes both log lines.
 */
#include "runtime/GameReviewManager.h"

#include "platform/UrlOpener.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<GameReviewManager>();

} // namespace

void GameReviewManager::RequestReview() {
    log.InfoAlways("RequestReview");
    OpenStoreReview();
}

void GameReviewManager::OpenStoreReview() {
    log.InfoAlways("OpenStoreReview");
    UrlOpener::Open(PlatformBuildSettings::StoreReviewURL());
}

} // namespace Com::Brenmoor::Talvane
