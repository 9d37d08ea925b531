/*
 * Shares a picture through GenericShare, then reads back the share sheet's record and the
 * temporary share.jpg to see whether the given picture, a fetched one or none was shared.
 */
#include "runtime/GenericShare.h"

#include "runtime/FileCache.h"
#include "support/client/ClientTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

class Sharing : public ClientTest {
protected:
    void Share(std::optional<Bitmap> picture) {
        GenericShare::Share("", std::move(picture), [this] { ++completions; });
    }

    // Decodes the file that was written, so 16 proves that Bitmap(16, 8) itself went out, and 768
    // that a fetched one replaced it.
    static int SharedWidth() { return Bitmap::Decode(FileCache::LoadTemp("share.jpg").value()).value().Width(); }

    std::vector<SharedContent>& shown = sandbox.vendors.shareSheet.shown;
    int completions = 0;
};

TEST_F(Sharing, SharesTheGivenPictureOrFetchesTheGamesOwn) {
    Share(Bitmap(16, 8));
    Step();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, testing::HasSubstr("Talvane"));
    EXPECT_EQ(SharedWidth(), 16);

    Share(std::nullopt);
    Advance(5);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(SharedWidth(), 768);
    EXPECT_EQ(completions, 2);
}

TEST_F(Sharing, APictureThatNeverArrivesIsLoggedAndCompletes) {
    sandbox.web.Fail("/share");
    Share(std::nullopt);
    // Brackets the time limit: still waiting after 29, given up by 33.
    Advance(29, 1);
    EXPECT_EQ(completions, 0);
    Advance(4, 1);

    ExpectError("never arrived");
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(shown, testing::IsEmpty());
}

} // namespace

} // namespace Com::Brenmoor::Talvane
