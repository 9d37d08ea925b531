/*
 * Checks GuideWindow::HasCrates against the signed-in station: each case refills the one inventory
 * the client holds and compares the answer with the expected one.
 */
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "support/client/ClientTest.h"
#include "windows/social/guide/GuideWindow.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

class GuideRules : public ClientTest {};

TEST_F(GuideRules, CratesAreSuggestedWhileAnyCrateIsHeld) {
    SignIn();
    const struct {
        const char* story;
        std::vector<std::pair<std::string, int>> held;
        bool suggested;
    } cases[] = {
        {"no crate", {{"credits", 500}}, false},
        {"one crate", {{"rcrate1s", 1}}, true},
        {"a crate used up", {{"rcrate1s", 0}}, false},
        {"a crate held at 0 listed before one held at 1", {{"rcrate1s", 0}, {"cresourcesu", 1}}, true},
        {"an item the codex does not know", {{"nosuchcrate", 3}}, false},
    };
    for (const auto& [story, held, suggested] : cases) {
        Inventory& inventory = StationManager::station->inventory;
        // The cases share this inventory. Without clearing it, the rcrate1s held in "one crate"
        // would carry over into later cases that do not set that id, such as the unknown item.
        inventory.Clear();
        for (const auto& [id, amount] : held) {
            inventory.Set(id, amount);
        }
        EXPECT_EQ(GuideWindow::HasCrates(), suggested) << story;
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
