/*
 * Saves, loads and clears cache files under ordinary, odd and forbidden names. A refusal or a miss
 * comes back as an empty optional, and the log capture tells a plain miss, which logs nothing,
 * from a failed save, which logs an error. The clearing test runs on a manual clock, because the
 * order in which files go depends on when they were last used.
 */
#include "runtime/FileCache.h"

#include "base/TimeSource.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace std::string_view_literals;

TEST(FileCache, EverySpellingOfANameIsTheSameFile) {
    const LogCapture log;
    const std::vector<std::uint8_t> bytes{0, 255, 10};

    EXPECT_EQ(FileCache::SaveTemp("a/b/c", bytes), AppFolders::Cache() / "a/b/c");
    EXPECT_EQ(FileCache::LoadTemp("/a\\b//c"), bytes);
    EXPECT_EQ(FileCache::LoadTemp("a/b/missing"), std::nullopt);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Here c already exists as a file, so no folder of that name can hold the new one. This is a
    // real failure and leaves one error in the log.
    EXPECT_EQ(FileCache::SaveTemp("a/b/c/below-a-file", bytes), std::nullopt);
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST(FileCache, NoNameReachesOutsideTheCache) {
    FileCache::SaveTempString("inside/file", "");
    ReplaceFile(AppFolders::Data() / "private", "mine");

    // Both kinds of slash have to count as separators, or the second name would climb out. The sv
    // suffix keeps the zero byte of the third name, which a C string would lose. Even
    // "./inside/file" is refused, although it would stay inside.
    for (const std::string_view name :
         {"../private"sv, "inside\\..\\..\\private"sv, "..\0"sv, ".."sv, "./inside/file"sv, ""sv}) {
        EXPECT_EQ(FileCache::SaveTempString(name, "theirs"), std::nullopt) << name;
        EXPECT_EQ(FileCache::LoadTempString(name), std::nullopt) << name;
        EXPECT_FALSE(FileCache::Exists(name)) << name;
        EXPECT_EQ(FileCache::ClearOld(name, DateTime::MaxValue(), 0), 0) << name;
    }
    EXPECT_EQ(ReadFile(AppFolders::Data() / "private"), "mine");
}

TEST(FileCache, ClearsTheLeastRecentlyUsedAndTheStale) {
    ManualTimeSource clock;
    const auto survivors = [] {
        std::string names;
        for (const char name : "abcde"sv) {
            names += FileCache::Exists(std::string("replays/") + name) ? name : '-';
        }
        return names;
    };
    for (const char name : "abcde"sv) {
        FileCache::SaveTempString(std::string("replays/") + name, "data");
        clock.AdvanceSeconds(60);
    }
    FileCache::LoadTemp("replays/a");

    // By now b to e were last used at 60 to 240 seconds and a, through its reload, at 300, so b
    // and c are the oldest. The result counts the files found, not those removed.
    EXPECT_EQ(FileCache::ClearOld("replays", DateTime::MinValue(), 2), 5);
    EXPECT_EQ(survivors(), "a--de");
    // The limit is now 240 seconds: d, used at 180, is stale, while e, used at exactly 240, stays.
    EXPECT_EQ(FileCache::ClearOld("replays", DateTime::UtcNow().AddSeconds(-60), 30), 3);
    EXPECT_EQ(survivors(), "a---e");
    EXPECT_EQ(FileCache::ClearOld("missing", DateTime::MaxValue(), 0), 0);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
