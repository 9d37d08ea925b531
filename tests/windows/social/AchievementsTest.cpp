/*
 * Checks that the achievements list shows each row's next level, progress and reward, with
 * finished rows last. The fixture sets the global codex and station, then creates the view, and
 * the test only reads the rows it built. Achievements with levels have a stat letter each, so
 * their counts can be set one by one.
 */
#include "client/managers/StationManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "support/model/SampleMessages.h"
#include "support/ui/InterfaceTest.h"
#include "ui/controls/ProgressBars.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/social/self/SelfTemplates.h"
#include "windows/social/self/StatsView.h"

namespace Com::Brenmoor::Talvane::Windows::Self {
namespace {

/// Three achievements of the same steps, 10, 50 and 200, of which the station has reached different ones.
class Achievements : public InterfaceTest {
protected:
    Achievements() {
        CodexDefinition::instance = codex;
        codex->achievementDefinitions = {Steps("fresh", "a", "flackm2c"), Steps("started", "b", "flackm2c"),
                                         Steps("finished", "c", "flackm2c"), Steps("unknown", "d", "nothing"),
                                         MakeShared<AchievementDefinition>(AchievementDefinition{._id = "empty"})};
        Station station = Station::Read(SampleStationMessage());
        // The sample station's own counts are dropped, so only the ones set here matter.
        station.stats = {};
        for (const auto& [stat, value] : {std::pair{"a", 30}, {"b", 30}, {"c", 500}, {"d", 2}}) {
            station.stats.Set(stat, value);
        }
        station.achievements = {};
        // Levels are stored by index: 0 means the first was collected, and 2, the last of three,
        // means all were.
        station.achievements.Set("started", 0);
        station.achievements.Set("finished", 2);
        StationManager::station = MakeShared<Station>(std::move(station));
        // The view comes last, since nothing reloads it later and it must find codex and station
        // in place.
        view = Kit::Instantiate(Kit::View(StatsTemplate)).Get<StatsView>();
    }

    ~Achievements() override {
        // Both globals outlive the test, so they are cleared for the next one.
        StationManager::station = {};
        CodexDefinition::instance = nullptr;
    }

    static Shared<AchievementDefinition> Steps(const char* id, const char* stat, const char* reward) {
        return MakeShared<AchievementDefinition>(AchievementDefinition{
            ._id = id, .stat = stat, .levels = {{reward, 10}, {reward, 50}, {reward, 200}}, .title = id});
    }

    // Gives an empty Ref when no row matches, so a row has to be known to exist before it is
    // dereferenced.
    Ref<StatsListItem> Row(const std::string& id) const {
        return view->statsList->Find([&](const StatsListItem& row) { return row.Achievement->_id == id; });
    }

    Shared<CodexDefinition> codex = MakeShared<CodexDefinition>(CodexDefinition::Read(SampleCodexMessage()));
    Ref<StatsView> view;
};

} // namespace

TEST_F(Achievements, EachRowWorksTowardItsNextLevelAndTheFinishedComeLast) {
    const StatsListItem& fresh = *Row("fresh");
    EXPECT_EQ(fresh.levelText->Text(), "LEVEL 1");
    EXPECT_EQ(fresh.minText->Text(), "0");
    EXPECT_EQ(fresh.maxText->Text(), "10");
    // 30 of 10 is capped at 1, and the full row shows collectObject in place of progressObject.
    EXPECT_EQ(fresh.Progress(), 1);
    EXPECT_TRUE(fresh.collectObject->IsActiveSelf());
    EXPECT_FALSE(fresh.progressObject->IsActiveSelf());

    const StatsListItem& started = *Row("started");
    EXPECT_EQ(started.levelText->Text(), "LEVEL 2");
    EXPECT_EQ(started.minText->Text(), "10");
    EXPECT_EQ(started.maxText->Text(), "50");
    // Progress runs within the level: (30 - 10) / (50 - 10) = 0.5.
    EXPECT_FLOAT_EQ(started.Progress(), 0.5F);
    EXPECT_TRUE(started.progressObject->IsActiveSelf());
    EXPECT_FALSE(started.collectObject->IsActiveSelf());

    const StatsListItem& finished = *Row("finished");
    EXPECT_TRUE(finished.maxLevelObject->IsActiveSelf());
    EXPECT_FALSE(finished.prizeObject->IsActiveSelf());
    EXPECT_FALSE(finished.rewardItem->Object().IsActiveSelf());

    // An unknown reward is not shown; an achievement without levels is not listed at all.
    EXPECT_FALSE(Row("unknown")->rewardItem->Object().IsActiveSelf());
    EXPECT_TRUE(Row("unknown")->prizeObject->IsActiveSelf());
    EXPECT_FALSE(Row("empty"));

    std::vector<std::string> order;
    for (const auto& row : view->statsList->All()) {
        order.push_back(row->Achievement->_id);
    }
    // The codex names finished before unknown, so its place at the end comes from sorting.
    EXPECT_EQ(order, (std::vector<std::string>{"fresh", "started", "unknown", "finished"}));
}

} // namespace Com::Brenmoor::Talvane::Windows::Self
