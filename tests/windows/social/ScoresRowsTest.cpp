/*
 * Checks the score boards from the label upwards: rank and movement texts, the page count, the
 * paging of a board and the filling of its rows. The paging tests use HeldBoard, which stores the
 * callbacks of its requests so that a test can answer them late or out of order. This shows how
 * BaseScoresView treats answers that arrive after the player has moved on.
 */
#include "support/ui/InterfaceTest.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/scores/BaseScoresView.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"
#include "windows/social/scores/ScoresTemplates.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

TEST(ScoreLabels, TheTopThreeRanksHaveStylesAndMovementsKeepTheirSigns) {
    // Ranks count from zero and are shown from one, with thousands separated, so 999 becomes
    // 1,000.
    const std::pair<int, const char*> ranks[] = {
        {0, "<style=\"Rank1\">1</style>"},
        {1, "<style=\"Rank2\">2</style>"},
        {2, "<style=\"Rank2\">3</style>"},
        {3, "4"},
        {999, "1,000"},
        {-1, "<style=\"Rank2\">0</style>"},
    };
    for (const auto& [rank, shown] : ranks) {
        EXPECT_EQ(LeaderboardItemDisplay::ToRankTag(rank), shown) << rank;
    }
    EXPECT_EQ(LeaderboardItemDisplay::ToMovementLabel(0), "");
    EXPECT_EQ(LeaderboardItemDisplay::ToMovementLabel(-3), "<style=\"RankDown\">-3</style>");
    EXPECT_EQ(LeaderboardItemDisplay::ToMovementLabel(1200), "<style=\"RankUp\">1,200</style>");
}

TEST(ScorePages, ThePageCountRoundsUpAndIsNeverBelowOne) {
    using Pages = BaseScoresView<int>;
    // With 8 rows to a page, 16 rows fill two pages and the 17th opens a third. A page size of 0
    // is taken as 1, and a negative row count still gives one page.
    EXPECT_EQ(Pages::ToPageCount(0, 8), 1);
    EXPECT_EQ(Pages::ToPageCount(16, 8), 2);
    EXPECT_EQ(Pages::ToPageCount(17, 8), 3);
    EXPECT_EQ(Pages::ToPageCount(5, 0), 5) << "a page holds at least one row";
    EXPECT_EQ(Pages::ToPageCount(-4, 8), 1);
}

/// Keeps every question it is asked, to be answered in any order.
class HeldBoard : public BaseScoresView<int> {
public:
    // Questions are never removed, so the position in this list is the number that Answer takes.
    std::vector<std::pair<int, OnScores>> asked;
    std::vector<int> shown;

protected:
    // Enabling the board binds the paging without asking for scores, so the first question comes
    // from the test's own Reload.
    void OnEnable() override { BindPaging(); }
    void RequestScores(int page, int, OnScores onScores) override { asked.emplace_back(page, std::move(onScores)); }
    void AddScoreItem(const int& row) override { shown.push_back(row); }
    void ClearScores() override { shown.clear(); }
};

Node BoardTemplate(HeldBoard& board) {
    return Column({
        Notice("hourglass").Bind(board.loading),
        Value().Bind(board.pageText),
        TextButton("Back").Bind(board.backButton),
        TextButton("Forward").Bind(board.forwardButton),
    });
}

class ScoreBoard : public InterfaceTest {
protected:
    ScoreBoard() : board(Instantiate(View(BoardTemplate)).Get<HeldBoard>()) {}

    // Answers with the page that was asked for. A late answer is thus a correct one for its page,
    // and the board has to tell by other means that it is stale.
    void Answer(std::size_t question, std::vector<int> rows, int pages) {
        board->asked.at(question).second(rows, board->asked.at(question).first, pages);
    }

    Ref<HeldBoard> board;
};

TEST_F(ScoreBoard, OnlyTheAnswerToTheLatestQuestionIsShown) {
    board->Reload();
    EXPECT_EQ(board->pageText->Text(), "1/1");
    // Until the first answer tells the number of pages, the board counts one and has nowhere to
    // go.
    EXPECT_FALSE(board->CanGoForward());
    Answer(0, {1, 2}, 3);
    EXPECT_THAT(board->shown, testing::ElementsAre(1, 2));
    EXPECT_FALSE(board->loading->IsActiveSelf());
    EXPECT_EQ(board->pageText->Text(), "1/3");

    board->GoForward();
    board->GoForward();
    // With three pages the first two calls lead to the second and third page. This one must ask
    // nothing, which leaves three questions together with the Reload.
    board->GoForward();
    ASSERT_EQ(board->asked.size(), 3) << "the last page was reached";
    Answer(1, {3}, 3);
    EXPECT_TRUE(board->shown.empty()) << "an answer for a page already left";
    Answer(2, {5}, 3);
    EXPECT_THAT(board->shown, testing::ElementsAre(5));

    // Asking again for the same page, as a change of league does, makes the earlier answer stale.
    board->Reload();
    board->Reload();
    Answer(3, {7}, 3);
    EXPECT_TRUE(board->shown.empty());
    Answer(4, {8}, 3);
    EXPECT_THAT(board->shown, testing::ElementsAre(8));
    EXPECT_EQ(board->pageText->Text(), "3/3");
    EXPECT_EQ(board->forwardButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(board->backButton->CurrentState(), GenericButton::State::Enabled);

    // Switching the board off and on again asks nothing by itself, so the Reload below is question
    // 5. The board is then hidden before the answer comes.
    board->Object().SetActive(false);
    board->Object().SetActive(true);
    board->Reload();
    board->Object().SetActive(false);
    Answer(5, {9}, 3);
    EXPECT_THAT(board->shown, testing::ElementsAre()) << "a hidden board takes no answer";
}

class ScoreRows : public InterfaceTest {};

TEST_F(ScoreRows, ACorporationRowCountsItsMembersAndSectorsAndAPlayerRowHasNoCounts) {
    LeaderboardItemDisplay& corporation = *Instantiate(View(CorporationScoreRowTemplate)).Get<LeaderboardItemDisplay>();
    // Members are given and sectors are not, so the missing count is shown as "?" and not as 0.
    corporation.Set("Lantern Guild", 3, 12'500, 0, {{"members", 1200}}, true);
    EXPECT_EQ(corporation.rankText->Text(), "4");
    EXPECT_EQ(corporation.scoreText->Text(), "12,500");
    EXPECT_EQ(corporation.memberCountText->Text(), "1,200");
    EXPECT_EQ(corporation.sectorCountText->Text(), "?");
    EXPECT_EQ(corporation.allianceDisplay->AllianceId(), "Lantern Guild");
    // The row templates bind different parts: a corporation row has no username display and a
    // player row no member count. Code that fills both kinds of row must check these references.
    EXPECT_FALSE(corporation.usernameDisplay);

    LeaderboardItemDisplay& player = *Instantiate(View(PlayerScoreRowTemplate)).Get<LeaderboardItemDisplay>();
    player.Set({._id = "Eve", .rank = 0, .score = 5, .movement = 2}, false);
    EXPECT_EQ(player.usernameDisplay->UserId(), "Eve");
    EXPECT_TRUE(player.usernameDisplay->Object().IsActiveSelf());
    EXPECT_FALSE(player.memberCountText);
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
