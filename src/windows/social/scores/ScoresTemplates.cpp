/*
 * Builds the node trees for the leaderboard window, its tabs and its rows. ScoresWindowTemplate
 * holds the six tab views, and the rows inside them come from functions handed to Template. Bind
 * ties nodes to fields of the component given to each template, so that the component can fill and
 * switch them later. The row templates outside the unnamed namespace can serve other lists too,
 * and RegisterScoresWindows hands over the window template.
 */
#include "windows/social/scores/ScoresTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/TimestampText.h"
#include "windows/social/scores/BattleReplayLeaderboardView.h"
#include "windows/social/scores/LeagueClassLeaderboardList.h"
#include "windows/social/scores/ScoresCorporationRecentView.h"
#include "windows/social/scores/ScoresStationView.h"
#include "windows/social/scores/ScoresWindow.h"
#include "windows/social/scores/SearchView.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

constexpr float RowHeight = 64;
// Captions and rows take their widths from the same constants, which keeps each caption above its
// values. The fixed cells of a player row add up to 96 + 96 + 176 = 368, and a corporation row
// adds 2 * 120 = 240 for its counts, before gaps and padding; the name takes the rest.
constexpr float RankWidth = 96;
constexpr float MovementWidth = 96;
constexpr float ScoreWidth = 176;
constexpr float CountWidth = 120;
/// The players of each side that a replay row names: enough for a corporation's raid of four.
constexpr int PlayersShown = 4;

Node Count(const char* icon, Ref<BaseTextDisplay>& field) {
    return Row({Icon(icon).Size(28).Tint(Tone::Muted), Value().Bind(field)}).Gap(1).Width(CountWidth);
}

// Puts the given captions between rank on the left and movement and score on the right. Order, gap
// and padding repeat those of ScoreRow; changing one without the other shifts the captions off
// their columns.
Node Columns(std::vector<Node> middle) {
    std::vector<Node> columns{Caption("{T:Scores_Rank}").Centred().Width(RankWidth)};
    std::ranges::move(middle, std::back_inserter(columns));
    columns.push_back(Caption("{T:Scores_Movement}").Centred().Width(MovementWidth));
    columns.push_back(Caption("{T:Scores_Score}").RightAligned().Width(ScoreWidth));
    return Row(std::move(columns)).Gap(1).Padding(2, 0);
}

// Only the name grows, so its length does not move the fixed columns. The counts may be empty, and
// then movement follows the name directly.
Node ScoreRow(LeaderboardItemDisplay& row, Node name, std::vector<Node> counts) {
    std::vector<Node> cells{Value().Centred().Bind(row.rankText).Width(RankWidth), name.Grow()};
    std::ranges::move(counts, std::back_inserter(cells));
    cells.push_back(Caption().Centred().Bind(row.movementText).Width(MovementWidth));
    cells.push_back(Value().RightAligned().Bind(row.scoreText).Width(ScoreWidth));
    return Row(std::move(cells)).Gap(1).Padding(2, 0).Height(RowHeight).On(Skin::Card);
}

/// The rows of a paged tab, and what stands in for them while a page is on its way.
Node Board(LeaderboardPageView& view, Node header, Node (*row)(LeaderboardItemDisplay&)) {
    // The header stays outside the Scroll and so remains in view while the rows move. Rows and
    // loading notice share one Stack, so the notice appears in the rows' place without shifting
    // the layout. The row builder is a plain function pointer and cannot carry captured state;
    // what it needs has to come from its item.
    return Column({
                      header,
                      Stack({
                                Scroll(Column({Template(view.rowTemplate, row)}).Gap(0.5F)).Bind(view.scrollArea),
                                Notice("hourglass", "{T:Scores_Loading}").Bind(view.loading),
                            })
                          .Grow(),
                  })
        .Gap(1);
}

Node PlayerColumns() {
    return Columns({Caption("{T:Search_Player}").Grow()});
}

Node RecentTemplate(ScoresRecentView& view) {
    return Board(view, PlayerColumns(), PlayerScoreRowTemplate);
}

Node BountyTemplate(BountyScoresView& view) {
    return Board(view, PlayerColumns(), PlayerScoreRowTemplate);
}

Node SmallLeagueTabTemplate(LeagueClassLeaderboardButton& tab) {
    return Stack({
                     Swatch(Skin::Plate).Bind(tab.background),
                     Row({Art().Size(36).Bind(tab.leagueIcon), Caption().Tint(Tone::Text).Bind(tab.minScoreText)})
                         .Gap(0.5F)
                         .Justify(Place::Center),
                 })
        .Size(150, 72)
        .Tappable();
}

// Not tappable, unlike the small tabs, since it stands for the league that is already selected.
Node LargeLeagueTabTemplate(LeagueLargeTab& tab) {
    return Stack({
                     Swatch(Skin::Plate).Bind(tab.background),
                     Row({
                             Art().Size(64).Bind(tab.leagueIcon),
                             Column({Heading().Bind(tab.titleText), Caption().Tint(Tone::Text).Bind(tab.scoreText)})
                                 .Gap(0)
                                 .Grow(),
                         })
                         .Gap(1.5F)
                         .Padding(1.5F, 0),
                 })
        .Size(320, 88);
}

Node LeagueStripTemplate(LeagueClassLeaderboardList& list) {
    // The large tab is added first, but ReShuffle moves it to the selected league's position on
    // each selection.
    std::vector<Node> tabs{View(LargeLeagueTabTemplate).Bind(list.largeTab)};
    // This order becomes the order of smallTabs, whose indices ReShuffle uses as positions in the
    // row. Another child placed before or between these tabs would put the large one in the wrong
    // place.
    for (const LeagueClass league :
         {LeagueClass::Bronze, LeagueClass::Silver, LeagueClass::Gold, LeagueClass::Platinum, LeagueClass::Diamond}) {
        // The league is captured by value, so each tab gets its own one whenever the configuration
        // runs.
        tabs.push_back(View(SmallLeagueTabTemplate)
                           .Configure<LeagueClassLeaderboardButton>(
                               [league](LeagueClassLeaderboardButton& tab) { tab.league = league; })
                           .Bind(list.smallTabs));
    }
    return Row(std::move(tabs)).Gap(1).Justify(Place::Center);
}

Node StationTemplate(ScoresStationView& view) {
    return Column({View(LeagueStripTemplate).Bind(view.leagueList),
                   Board(view, PlayerColumns(), PlayerScoreRowTemplate).Grow()})
        .Gap(1.5F);
}

// The two rows share one place; OnCorporationUpdate activates exactly one of them, depending on
// whether there is a corporation.
Node OwnCorporationLine(ScoresCorporationRecentView& view) {
    return Stack({
                     Row({Icon("corporation").Size(40).Tint(Tone::Muted), Body("{T:Scores_NoCorporation}")})
                         .Gap(1.5F)
                         .Justify(Place::Center)
                         .Bind(view.noCorporation),
                     Row({
                             EmblemAndName().Bind(view.corporationName).Grow(),
                             Caption("{T:Scores_Rank}"),
                             Value().Bind(view.rankText).MinWidth(120),
                             Caption("{T:Scores_Score}"),
                             Value().Bind(view.scoreText).MinWidth(120),
                         })
                         .Gap(1.5F)
                         .Bind(view.hasCorporation),
                 })
        .Padding(2, 1)
        .On(Skin::Well);
}

// Members come before sectors, matching the order in which CorporationScoreRowTemplate passes its
// counts.
Node CorporationColumns() {
    return Columns({Caption("{T:Search_Corporation}").Grow(), Caption("{T:Scores_Members}").Width(CountWidth),
                    Caption("{T:Scores_Sectors}").Width(CountWidth)});
}

Node CorporationTemplate(ScoresCorporationRecentView& view) {
    return Column({OwnCorporationLine(view), Board(view, CorporationColumns(), CorporationScoreRowTemplate).Grow()})
        .Gap(1.5F);
}

// Binds one corporation name and PlayersShown player lines, the latter all to the same vector.
// LoadList later fills them in order and hides those without a player, so a side with one player
// leaves one of its four lines visible.
Node Side(Ref<AllianceNameDisplay>& corporation, std::vector<Ref<UsernameDisplay>>& players, Place place) {
    std::vector<Node> lines{CorporationName(TextRole::Heading).Bind(corporation)};
    for (int index = 0; index < PlayersShown; ++index) {
        lines.push_back(PlayerName(TextRole::Body).Bind(players));
    }
    return Column(std::move(lines)).Gap(0.5F).Align(place);
}

Node KindButtons(BattleReplayLeaderboardView& view) {
    return Row({
                   Chip("{T:Scores_KindTop}").Bind(view.topButton),
                   Chip("{T:Scores_KindRaidBoss}").Bind(view.raidBossButton),
                   Chip("{T:Scores_KindOutpost}").Bind(view.outpostButton),
                   Chip("{T:Scores_KindPvPGroup}").Bind(view.pvpGroupButton),
                   Chip("{T:Scores_KindPvPSolo}").Bind(view.pvpSoloButton),
               })
        .Gap(1)
        .Justify(Place::Center);
}

// Replay rows have a layout of their own, so there is no line of column captions here. Title and
// subtitle start with the texts for the largest battles and are bound, which lets the view replace
// them.
Node ReplaysTemplate(BattleReplayLeaderboardView& view) {
    return Column({
                      Row({
                              Column({Title("{T:Scores_TitleLargest}").Bind(view.titleText),
                                      Caption("{T:Scores_SubtitleLargest}").Bind(view.subtitleText)})
                                  .Gap(0)
                                  .Grow(),
                              KindButtons(view),
                          })
                          .Gap(2),
                      Stack({
                                Scroll(Column({Template(view.rowTemplate, ReplayRowTemplate)}).Gap(1)),
                                Notice("replay", "{T:Scores_NoReplays}").Bind(view.loading),
                            })
                          .Grow(),
                  })
        .Gap(1.5F);
}

// Both names lie in the same place and the template hides neither, so which of them shows is up to
// SearchResultItem.
Node SearchResultTemplate(SearchResultItem& row) {
    return Stack({
                     PlayerName(TextRole::Heading).Bind(row.usernameDisplay),
                     CorporationName(TextRole::Heading).Bind(row.allianceDisplay),
                 })
        .Padding(2, 0)
        .Height(RowHeight)
        .On(Skin::Card);
}

// Has no Scroll of its own, since SearchTemplate puts the whole section into one; heading, notice
// and rows therefore scroll together.
Node ResultsTemplate(SearchResultsView& view) {
    return Column({
                      Section("{T:Search_ResultsTitle}"),
                      Notice("search", "{T:Search_NoResults}").Bind(view.emptyResult),
                      Column({Template(view.rowTemplate, SearchResultTemplate)}).Gap(0.5F),
                  })
        .Gap(1.5F);
}

// Each call binds its own field and button, so the searches for players and corporations keep
// separate input.
Node SearchLine(const char* caption, Ref<TextInputElement>& field, Ref<GenericButton>& button) {
    return Column({
                      Caption(caption),
                      Row({TextField("{T:Search_Field}").Then(Lengths(2, 32)).Bind(field).Grow(),
                           IconTextButton("search", "{T:Search_Button}").Bind(button)})
                          .Gap(1.5F),
                  })
        .Gap(0.5F);
}

// Form, notice and results page share one Stack. Only the form starts visible; the other two are
// hidden and bound, so that SearchView can switch between them. The results scroll within a fixed
// height of 560, which keeps the button below them in place however many there are.
Node SearchTemplate(SearchView& view) {
    return Stack(
               {
                   Column({
                              SearchLine("{T:Search_Player}", view.playerField, view.playerSearchButton),
                              SearchLine("{T:Search_Corporation}", view.corporationField, view.corporationSearchButton),
                          })
                       .Gap(3)
                       .Width(720)
                       .At(Anchor::Top)
                       .Bind(view.form),
                   Notice("hourglass", "{T:Search_Searching}").Hidden().Bind(view.loading),
                   Column({
                              Scroll(View(ResultsTemplate).Bind(view.results)).Height(560),
                              TextButton("{T:Search_Again}").At(Anchor::Center).Bind(view.backButton),
                          })
                       .Gap(1.5F)
                       .Width(720)
                       .At(Anchor::Top)
                       .Hidden()
                       .Bind(view.resultsPage),
               })
        .Padding(0, 2);
}

// One set of paging controls serves several tabs: SharePaging in the window's code hands the two
// buttons and the text to the paged views. The row as a whole is bound as well, because Highlight
// hides it on the search and battle tabs.
Node Footer(ScoresWindow& window) {
    return Row({
                   IconButton("left").Bind(window.backButton),
                   Value().Centred().MinWidth(160).Bind(window.pageText),
                   IconButton("right").Bind(window.forwardButton),
               })
        .Gap(2)
        .Justify(Place::Center)
        .Height(Theme::TouchTarget)
        .Bind(window.footer);
}

// All six views start hidden and ScoresWindow::Show activates the chosen one. The button laid over
// the content starts hidden too, and the window's OnEnable shows it where there is a platform
// leaderboard.
Node ScoresWindowTemplate(ScoresWindow& window) {
    return Tutorial<Scores_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_Leaderboard}",
              {
                  Tab("{T:Scores_TabLeagues}").Bind(window.stationButton),
                  Tab("{T:Scores_TabCorporations}").Bind(window.corporationButton),
                  Tab("{T:Scores_TabBattles}").Bind(window.battleButton),
                  Tab("{T:Scores_TabSearch}").Bind(window.searchButton),
                  Tab("{T:Scores_TabRecent}").Bind(window.recentButton),
                  Tab("{T:Scores_TabBounty}").Bind(window.bountyButton),
              },
              Column({
                         Stack({
                                   View(window.stationView, StationTemplate).Hidden(),
                                   View(window.corporationView, CorporationTemplate).Hidden(),
                                   View(window.replayView, ReplaysTemplate).Hidden(),
                                   View(window.searchView, SearchTemplate).Hidden(),
                                   View(window.recentView, RecentTemplate).Hidden(),
                                   View(window.bountyView, BountyTemplate).Hidden(),
                               })
                             .Grow(),
                         Footer(window),
                     })
                  .Gap(1.5F)
                  .Over(IconButton("league").At(Anchor::TopRight).Hidden().Bind(window.platformButton))));
}

} // namespace

Node ReplayRowTemplate(ReplayLeadeboardItem& row) {
    // The middle keeps a fixed width of 280 while both sides grow, so the names take up the space
    // that is left and do not squeeze the score or the button.
    const Node middle =
        Column({
                   Heading().Centred().Tint(Tone::Accent).Bind(row.scoreText),
                   Caption().Centred().Bind(row.typeText),
                   Caption().Centred().With<TimestampText>().Bind(row.timeText),
                   IconTextButton("replay", "{T:Battle_Replay}").At(Anchor::Center).Bind(row.replayButton),
               })
            .Gap(0.5F)
            .Width(280);
    return Row({
                   Side(row.attackingCorporation, row.attackers, Place::Start).Grow(),
                   middle,
                   Side(row.defendingCorporation, row.defenders, Place::End).Grow(),
               })
        .Gap(2)
        .Padding(2, 1.5F)
        .Align(Place::Start)
        .On(Skin::Card);
}

// Passes no counts, in keeping with PlayerColumns, which has just the name between rank and
// movement.
Node PlayerScoreRowTemplate(LeaderboardItemDisplay& row) {
    return ScoreRow(row, PlayerName().Bind(row.usernameDisplay), {});
}

Node CorporationScoreRowTemplate(LeaderboardItemDisplay& row) {
    return ScoreRow(row, CorporationName().Bind(row.allianceDisplay),
                    {Count("members", row.memberCountText), Count("region", row.sectorCountText)});
}

// ScoresWindowTemplate has internal linkage, so this call is how code elsewhere gets to it.
void RegisterScoresWindows() {
    RegisterWindow(ScoresWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
