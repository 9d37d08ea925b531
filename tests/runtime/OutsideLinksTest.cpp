/*
 * Checks what leaves the game: links that are opened outside or handed on as internal paths, and
 * the store page opened for a rating. Both tests read the opened addresses back from the test
 * device instead of launching anything.
 */
#include "runtime/FocusManager.h"
#include "runtime/StoreRating.h"
#include "runtime/URIHandler.h"
#include "support/platform/IsolatedDevice.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;

TEST(URIHandler, OpensOnlyWebAddressesAndPassesOnInternalPaths) {
    std::vector<std::string> paths;
    const ScopedSubscription listening(
        URIHandler::OnInternalURI.Add([&](const std::string& path) { paths.push_back(path); }));

    // Of these eight links two have an effect. The prefixes are case-sensitive, "internal" without
    // a path is dropped, and behind "external/" the file and mailto schemes are refused.
    for (const char* link :
         {"external/https://example.com/a/b", "internal/store/xeno", "", "internal", "Internal/mail",
          "External/https://example.com", "external/file:///etc/passwd", "external/mailto:a@example.com"}) {
        URIHandler::Handle(link);
    }

    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/a/b"));
    EXPECT_THAT(paths, ElementsAre("store/xeno"));
}

using ReviewPrompt = RuntimeTest;

TEST_F(ReviewPrompt, WaitsForTheEighthLongSessionAndRespectsTheAnswer) {
    const auto asksIn = [](int session) {
        FocusManager::SetSessionCount(session);
        return StoreRating::ShouldAskForRating();
    };
    // The session must last longer than 240 seconds: at exactly 240 even the eighth session does
    // not ask, one second later it does.
    clock.AdvanceSeconds(240);
    EXPECT_FALSE(asksIn(8));
    clock.AdvanceSeconds(1);
    EXPECT_FALSE(asksIn(7));
    EXPECT_TRUE(asksIn(8));

    // The answer was given in session 8, so the next request is due twenty sessions on, at 28 and
    // not at 27.
    StoreRating::AskLater();
    EXPECT_FALSE(asksIn(27));
    EXPECT_TRUE(asksIn(28));

    // Agreeing to rate opens the store page and ends the requests, even in session 100.
    StoreRating::AskNow();
    EXPECT_FALSE(asksIn(100));
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=com.brenmoor.talvane"));
}

} // namespace

} // namespace Com::Brenmoor::Talvane
