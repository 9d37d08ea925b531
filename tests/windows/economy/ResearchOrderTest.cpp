/*
 * Checks how far a research line has come and in which order ResearchWindow lists the lines. The
 * window is not handed the parts or levels; it reads them from the shared StationManager::station,
 * which the fixture sets up and clears again. Hold therefore has to fill that station before
 * Progress or Sorted is called.
 */
#include "windows/economy/research/ResearchWindow.h"

#include "client/managers/StationManager.h"
#include "support/model/SampleStationTest.h"

namespace Com::Brenmoor::Talvane::Windows::Researchs {
namespace {

/// Research lines whose part item is named after them, and a station that holds their parts.
class ResearchProgress : public SampleStationTest {
protected:
    // The global gets its own copy, so tests change StationManager::station and not the fixture's
    // station.
    ResearchProgress() { StationManager::station = MakeShared<Station>(station); }
    ~ResearchProgress() override { StationManager::station = nullptr; }

    static Shared<ResearchDefinition> Line(const std::string& id, std::vector<int> partCounts) {
        ResearchDefinition line{._id = id, .partItem = "r" + id};
        for (const int count : partCounts) {
            line.levels.push_back({.partCount = count});
        }
        return MakeShared<ResearchDefinition>(line);
    }

    // The level is the index of the last finished one: 0 means the first level is done.
    static void Hold(const std::string& id, int parts, int level = LevelTable::NotStarted) {
        StationManager::station->inventory.Set("r" + id, parts);
        StationManager::station->research.Set(id, level);
    }

    static std::vector<std::string> Order(const std::vector<Shared<ResearchDefinition>>& lines) {
        std::vector<std::string> ids;
        for (const Shared<ResearchDefinition>& line : ResearchWindow::Sorted(lines)) {
            ids.push_back(line->_id);
        }
        return ids;
    }
};

} // namespace

TEST_F(ResearchProgress, OldCountsSetAsideWhatTheDoneLevelsTook) {
    const Shared<ResearchDefinition> line = Line("gauss", {10, 30});
    Hold("gauss", 25, 0);
    struct Case {
        bool useNewCounts;
        int current;
        int required;
    };
    // The old way takes the 10 parts of the finished level off both numbers: 25 - 10 = 15 of 30 -
    // 10 = 20. The new way leaves them at 25 of 30.
    for (const Case& each : {Case{false, 15, 20}, Case{true, 25, 30}}) {
        codex->useNewReasearchCounts = each.useNewCounts;
        int current = 0;
        int required = 0;
        const float progress = ResearchWindow::Progress(*line, current, required);
        EXPECT_EQ(current, each.current) << each.useNewCounts;
        EXPECT_EQ(required, each.required) << each.useNewCounts;
        EXPECT_FLOAT_EQ(progress, static_cast<float>(each.current) / static_cast<float>(each.required));
    }
}

TEST_F(ResearchProgress, ALevelThatWantsNoPartsIsNoProgressRatherThanNaN) {
    codex->useNewReasearchCounts = false;
    const Shared<ResearchDefinition> line = Line("flack", {0, 0});
    // The next level asks for 0 parts, so a plain division of held by required would divide by
    // zero.
    Hold("flack", 4, 0);
    EXPECT_EQ(ResearchWindow::Progress(*line), 0);
}

TEST_F(ResearchProgress, TheBusyLineLeadsTheUnmaxedFollowByProgressAndTheMaxedCloseInTheirOwnOrder) {
    codex->useNewReasearchCounts = true;
    const std::vector lines{
        Line("maxedA", {5}), Line("low", {10, 10}),  Line("busy", {10}),
        Line("maxedB", {5}), Line("high", {10, 10}), Line("empty", {0}),
    };
    // The single level of these two lines is done, which makes them maxed.
    Hold("maxedA", 0, 0);
    Hold("maxedB", 0, 0);
    Hold("low", 2);
    Hold("high", 9);
    Hold("busy", 0);
    Hold("empty", 0);
    StationManager::station->production.research = ResearchProduction{{}, "busy"};

    EXPECT_EQ(Order(lines), (std::vector<std::string>{"busy", "high", "low", "empty", "maxedA", "maxedB"}));

    // Without a running research, busy loses its lead and ties with empty at 0, and the tie keeps
    // the order of the list.
    StationManager::station->production.research.reset();
    EXPECT_EQ(Order(lines), (std::vector<std::string>{"high", "low", "busy", "empty", "maxedA", "maxedB"}));
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
