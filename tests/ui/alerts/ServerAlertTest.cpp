/*
 * Checks which server alert is picked, when its popup opens, how impressions are counted and
 * stored, and how alert pictures are downloaded and shared. Serve replaces the sandbox's list and
 * loads it, after which Picked asks for the choice directly and ShownTitle looks at the popup that
 * the running game opened. The list, the history and the clock carry over from one step of a test
 * to the next, so the order of the steps matters.
 */
#include "base/Format.h"
#include "platform/Preferences.h"
#include "runtime/FocusManager.h"
#include "runtime/PlatformBuildSettings.h"
#include "support/platform/IsolatedDevice.h"
#include "support/ui/GameViewTest.h"
#include "ui/alerts/AlertHistory.h"
#include "ui/alerts/AlertManager.h"
#include "ui/alerts/ImageAlertCache.h"
#include "ui/controls/ExternalImage.h"
#include "ui/kit/Kit.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The value is a flat comma-separated list of id, impression count and time in Unix seconds, such
// as "seen,1,1600000000".
constexpr const char* HistoryKey = "BRNAlertHistory";

/// An alert for the popup, titled by its id, with further JSON members.
MessageDictionary Alert(const std::string& id, const std::string& members = "") {
    // The id is pasted into the JSON text as the title, so it must not hold a quote or a
    // backslash. A comma is fine.
    const std::string meta = R"({"title":")" + id + R"(","message":"Double rewards in every sector until Monday.",
                                 "buttons":[{"label":"Read more","action":"external/https://example.com/more"}]})";
    MessageDictionary alert = *MessageDictionary::FromJson(R"({"placements":["any"],"meta":)" + meta + "}");
    alert.Set("_id", id);
    const MessageDictionary further = MessageDictionary::FromJson("{" + members + "}").value();
    // A further member replaces the default of the same name as a whole. Passing "meta" therefore
    // drops the default title, message and buttons together, which lets a test leave one of them
    // out.
    for (const auto& [key, value] : further) {
        alert.Set(key, value);
    }
    return alert;
}

class ServerAlerts : public GameViewTest {
protected:
    void Serve(std::vector<MessageDictionary> alerts) {
        sandbox.content.alerts = std::move(alerts);
        AlertManager::Load(PlatformBuildSettings::AlertsURL());
        Settle();
    }

    static std::string Picked() {
        const std::optional<AlertDefinition> alert = AlertManager::GetForPlacement("any");
        return alert ? alert->_id : "";
    }

    // The open check comes first, so that the instance is not touched while no popup is open.
    static std::string ShownTitle() { return GenericPopup::IsOpen() ? GenericPopup::instance->titleText->Text() : ""; }

    void PressTheButton() {
        Step(3);
        Tap(GenericPopup::instance->buttonPrefab->Object().Parent()->GetInChildren<GenericButton>());
        Step();
    }

    // Unloads the preferences before the read, so that the string comes from storage and not from
    // values already in memory.
    static std::string StoredHistory() {
        Preferences::Unload();
        return Preferences::GetString(HistoryKey, "");
    }

    static ExternalImage& AddImage(const std::string& uri) {
        ExternalImage& image = *Kit::Instantiate(Kit::DownloadedImage().Size(300, 200)).Get<ExternalImage>();
        image.Load(uri);
        return image;
    }
};

} // namespace

TEST_F(ServerAlerts, AnAlertWaitsForTheGameAndItsPictureAndCountsWhenAnswered) {
    Serve({Alert("Bonus weekend", R"("imageUri":")" + sandbox.web.Url("/pictures/bonus.png") + '"'),
           Alert("second", R"("minSessionTime":20)")});
    EXPECT_EQ(ShownTitle(), "");
    SignIn();
    Step();
    EXPECT_EQ(ShownTitle(), "");

    Advance(5);
    ASSERT_EQ(ShownTitle(), "Bonus weekend");
    EXPECT_TRUE(GenericPopup::instance->image->IsShown());
    // Showing the alert does not count yet. The entry is written once the button has been pressed.
    EXPECT_EQ(StoredHistory(), "");
    Screenshot("ui-alert");

    PressTheButton();
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.com/more"));
    EXPECT_THAT(StoredHistory(), testing::MatchesRegex("Bonus weekend,1,[0-9]{10}"));

    // About 33 seconds of play have passed by the end of this wait, more than the 20 that "second"
    // asks for, so it is the pause after the first alert that holds it back. That pause ends
    // between 28 and 31 seconds after the answer.
    Advance(28, 1);
    EXPECT_EQ(ShownTitle(), "");
    Advance(3, 1);
    EXPECT_EQ(ShownTitle(), "second");
    EXPECT_FALSE(GenericPopup::instance->image->IsActiveAndEnabled());
}

TEST_F(ServerAlerts, TheHistoryOfAnEarlierRunHoldsAndIsPruned) {
    // Two complete entries are followed by an id without count and time. The incomplete one is
    // ignored, so "new" still counts as unseen, while "seen" has used up its one impression.
    Preferences::SetString(HistoryKey, "seen,1,1600000000,withdrawn,3,1600000001,new");
    Serve({Alert("seen"), Alert("new"), Alert("a,b")});
    EXPECT_EQ(Picked(), "new");

    AlertHistory::IncImpressionCount("a,b");
    EXPECT_EQ(AlertHistory::ImpressionCount("a,b"), 1);
    // "withdrawn" is gone because the served list no longer has it. "a,b" is counted in memory but
    // not stored, since its comma would be read back as a separator.
    EXPECT_EQ(StoredHistory(), "seen,1,1600000000");
}

TEST_F(ServerAlerts, AnAlertThatMayNotShowDoesNotBlockTheNext) {
    const std::string version = PlatformBuildSettings::BuildVersion().ToString();
    // Each entry gives the first alert one reason to be passed over: an incomplete popup, another
    // placement, a used-up limit, a time or version out of range, or a picture that cannot be
    // fetched. The build version with ".0" added ranks above the build itself, whereas the plain
    // build version on "next" passes, so the lower bound is inclusive.
    for (const std::string& members : std::vector<std::string>{
             R"("meta":{"title":"t","buttons":[{"label":"l","action":"a"}]})",
             R"("meta":{"title":"t","message":"m","buttons":[{"label":"l"}]})",
             R"("meta":{"title":"t","message":"m","buttons":[]})",
             R"("placements":["store"])",
             R"("impressionMaxTotal":0)",
             R"("impressionMaxSession":0)",
             R"("startAt":4000000000)",
             R"("endAt":1000)",
             R"("minSessionTime":60)",
             R"("minSessionTotal":2)",
             R"("minVersion":")" + version + R"(.0")",
             R"("maxVersion":"0.9")",
             R"("imageUri":"https://127.0.0.1:1/missing.png")",
         }) {
        Serve({Alert("first", members), Alert("next", R"("minVersion":")" + version + '"')});
        EXPECT_EQ(Picked(), "next") << members;
    }
}

TEST_F(ServerAlerts, ARepeatingAlertKeepsToItsIntervalAndItsSessionLimit) {
    Serve({Alert("daily", R"("impressionMaxTotal":9,"impressionMaxSession":2,"impressionFrequency":100)")});
    const auto seeAndWait = [&](double seconds) {
        // value() throws when nothing may be shown, so each call also proves that the alert was
        // available at that moment.
        AlertManager::SetImpession(AlertManager::GetForPlacement("any").value());
        Step(1, seconds);
    };

    // 99 seconds fall short of the interval of 100. The two seconds that follow bring the total to
    // 101, and the second impression is allowed.
    seeAndWait(99);
    EXPECT_EQ(Picked(), "");
    Step(1, 2);
    // 200 seconds satisfy the interval, but two impressions have reached the session limit. A new
    // session lifts it, as the total of 9 is far off.
    seeAndWait(200);
    EXPECT_EQ(Picked(), "");
    FocusManager::IncSession();
    EXPECT_EQ(Picked(), "daily");
}

TEST_F(ServerAlerts, AFaultyListKeepsWhatWasReadAndAFailedDownloadKeepsTheList) {
    Preferences::SetString(HistoryKey, "last,1,1600000000");
    Serve({Alert("first"), Alert("faulty", R"("minVersion":"new")"), Alert("last")});
    ExpectError("new");
    // "last" comes after the faulty entry, yet its count survives: a list that was not read to its
    // end must not prune the history.
    EXPECT_EQ(AlertHistory::ImpressionCount("last"), 1);

    sandbox.web.Fail("/alerts");
    // The empty list would leave nothing to pick if it arrived. As the download fails, "first"
    // from the previous list remains.
    Serve({});
    log.Take("/alerts");
    EXPECT_EQ(Picked(), "first");
}

TEST_F(ServerAlerts, ImagesOfOneAddressShareADownloadAndATexture) {
    const std::string uri = sandbox.web.Url("/pictures/shared.jpg");
    ExternalImage& first = AddImage(uri);
    ExternalImage& second = AddImage(uri);
    Advance(6);
    EXPECT_EQ(sandbox.web.Received("/pictures").size(), 1);
    ASSERT_EQ(ExternalImage::GetExisting().size(), 1);
    // A weak pointer lets the test watch the texture without keeping it alive itself.
    const std::weak_ptr<Texture> texture = *ExternalImage::GetExisting().begin();

    first.Object().SetActive(false);
    EXPECT_TRUE(second.IsShown());
    // The first image gave up its share when it was deactivated, so emptying the second releases
    // the last one.
    second.Load("");
    Step(2);
    EXPECT_TRUE(texture.expired());

    first.Object().SetActive(true);
    Step();
    EXPECT_TRUE(first.IsShown());
}

TEST_F(ServerAlerts, WhatIsNoPictureIsNotCachedAndDelaysTheNextDownload) {
    // The content type decides, not the ".png" at the end of the address.
    sandbox.web.Answer("/pictures/page", {.contentType = "text/html", .body = "<html>"});
    const std::string page = sandbox.web.Url("/pictures/page.png");
    ImageAlertCache::PreFetch(page);
    const ExternalImage& next = AddImage(sandbox.web.Url("/pictures/next.png"));

    // The page was requested first, so the picture behind it has to wait: it is still missing
    // after 5.5 seconds and there after 9.
    Advance(5.5);
    EXPECT_TRUE(log.Contains("Fail PreFetchImage (invalid type:text/html): " + page));
    EXPECT_FALSE(ImageAlertCache::IsLoaded(page));
    EXPECT_FALSE(next.IsShown());
    Advance(3.5);
    EXPECT_TRUE(next.IsShown());
}

} // namespace Com::Brenmoor::Talvane
