#include "platform/Preferences.h"

#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Com::Brenmoor {
namespace {

std::filesystem::path PreferencesFile() {
    return AppFolders::Data() / "preferences.json";
}

TEST(Preferences, ReadsAFlatObjectAndKeepsTheKindsApart) {
    ReplaceFile(PreferencesFile(), R"({"count": -3, "volume": 0.25, "name": "Ånn", "empty": "", "huge": 4294967297})");

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Ånn");
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString("count"), std::nullopt);
    for (const char* key : {"volume", "name", "huge", "missing"}) {
        EXPECT_EQ(Preferences::GetInt(key, 9), 9) << key;
    }
}

TEST(Preferences, WhatWasSavedSurvivesAKill) {
    const auto playAndDie = [] {
        Preferences::SetFloat("volume", 0.1f);
        Preferences::SetString("broken", "a\xFF");
        Preferences::SetString("removed", "soon");
        Preferences::Save();
        Preferences::SetString("removed", std::nullopt);
        Preferences::Save();
        Preferences::SetInt("unsaved", 1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("broken"), "a\uFFFD");
    EXPECT_FALSE(Preferences::Has("removed"));
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST(Preferences, EveryUnreadableFileIsSetAside) {
    LogCapture log;
    for (const char* content : {R"({"cut": )", R"({"nested": {}})"}) {
        ReplaceFile(PreferencesFile(), content);
        Preferences::Unload();
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
    }

    EXPECT_EQ(ReadFile(PreferencesFile().string() + ".unreadable"), R"({"cut": )");
    EXPECT_EQ(ReadFile(PreferencesFile().string() + ".unreadable-2"), R"({"nested": {}})");
    EXPECT_EQ(log.Take("could not be read"), 2);
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    Preferences::SetInt("count", 4);
    std::filesystem::create_directory(PreferencesFile());
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(PreferencesFile());
    EXPECT_TRUE(Preferences::Save());
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

} // namespace

} // namespace Com::Brenmoor
