#include "sandbox/web/Leaderboards.h"

#include "base/Strings.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/History.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// A board's recent part is what its rows earned in this many days.
constexpr int RecentDays = 7;
constexpr std::string_view LeaguePrefix = "league-";

struct Row {
    std::string id;
    int score = 0;
    MessageDictionary meta;
};

LeagueClass LeagueOf(const World& world, int score) {
    return world.codex->leagueDefinition.GetLeague(score);
}

/// What each commander's figure changed by after a time: a score by its gains, a bounty by those placed and collected.
template <typename Change>
std::map<std::string, int, std::less<>> ChangesSince(const std::vector<Change>& changes, int Change::*amount,
                                                     DateTime since) {
    std::map<std::string, int, std::less<>> sums;
    for (const Change& change : changes) {
        if (change.at > since) {
            sums[change.commander] += change.*amount;
        }
    }
    return sums;
}

std::map<std::string, int, std::less<>> GainsSince(const World& world, DateTime since) {
    return ChangesSince(world.scoreGains, &ScoreGain::points, since);
}

int GainOf(const std::map<std::string, int, std::less<>>& gains, std::string_view commander) {
    const auto gain = gains.find(commander);
    return gain != gains.end() ? gain->second : 0;
}

/// The world as a board sees it at one time: each station's score and bounty then, what it had earned in the days
/// before, and the rows of the event that is current now, as they stood then: a day before the event's start its
/// board was empty, not another event's.
struct Standing {
    DateTime at;
    std::map<std::string, int, std::less<>> laterGains;
    std::map<std::string, int, std::less<>> recentGains;
    std::map<std::string, int, std::less<>> laterBounties;
    std::map<std::string, int, std::less<>> eventScores;
    bool eventRanksCorporations = false;

    static Standing At(const World& world, DateTime at) {
        const GoalEvent* event = CurrentEvent(world, DateTime::UtcNow());
        return {at,
                GainsSince(world, at),
                GainsSince(world, at.AddDays(-RecentDays)),
                ChangesSince(world.bountyChanges, &BountyChange::amount, at),
                event ? EventBoardScores(world, *event, at) : std::map<std::string, int, std::less<>>{},
                event && RanksCorporations(*event)};
    }

    bool Knows(const Account& account) const { return account.station.dateAdded <= at; }
    int ScoreOf(const Account& account) const { return account.station.score - GainOf(laterGains, account.Id()); }
    int RecentOf(std::string_view commander) const {
        return GainOf(recentGains, commander) - GainOf(laterGains, commander);
    }
};

/// None for a player who is not on that board.
std::optional<int> ScoreOn(std::string_view board, const Account& account, const World& world,
                           const Standing& standing) {
    const auto ifAny = [](int score) { return score > 0 ? std::optional(score) : std::nullopt; };
    if (!standing.Knows(account)) {
        return std::nullopt;
    }
    const int score = standing.ScoreOf(account);
    if (board.starts_with(LeaguePrefix)) {
        const auto league = ParseEnum<LeagueClass>(board.substr(LeaguePrefix.size()), true);
        return league == LeagueOf(world, score) ? std::optional(score) : std::nullopt;
    }
    if (board == "league") {
        return score;
    }
    if (board == "station-recent") {
        return ifAny(standing.RecentOf(account.Id()));
    }
    if (board == "bounty-current") {
        return ifAny(account.station.fleetBounty - GainOf(standing.laterBounties, account.Id()));
    }
    return board == "event" && !standing.eventRanksCorporations ? ifAny(GainOf(standing.eventScores, account.Id()))
                                                                : std::nullopt;
}

std::vector<Row> Ranking(std::string_view board, const World& world, const Standing& standing) {
    std::vector<Row> rows;
    const bool corporationEvent = board == "event" && standing.eventRanksCorporations;
    if (board == "corporation-recent" || corporationEvent) {
        for (const Corporation& corporation : world.corporations) {
            if (world.IsDissolved(corporation) || corporation.dateAdded > standing.at) {
                continue;
            }
            int score = 0;
            if (corporationEvent) {
                score = GainOf(standing.eventScores, corporation._id);
            } else {
                for (const CorporationMember& member : corporation.members) {
                    score += member.rank != MemberRank::Guest ? standing.RecentOf(member._id) : 0;
                }
            }
            if (corporationEvent && score <= 0) {
                continue;
            }
            rows.push_back({corporation._id,
                            score,
                            {{"members", corporation.MemberNonGuestCount()}, {"sectors", corporation.OutpostCount()}}});
        }
    }
    // The commanders of other sectors keep every board a few pages long.
    for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
        for (const Account& account : *commanders) {
            if (const std::optional<int> score = ScoreOn(board, account, world, standing)) {
                rows.push_back({account.Id(), *score});
            }
        }
    }
    std::ranges::stable_sort(rows, std::greater(), &Row::score);
    return rows;
}

std::vector<Row> Ranking(std::string_view board, const World& world) {
    return Ranking(board, world, Standing::At(world, DateTime::UtcNow()));
}

/// The places that the rows held on the board a day ago, when the world last ranked them.
class Movements {
public:
    Movements(std::string_view board, const World& world)
        : before(Ranking(board, world, Standing::At(world, DateTime::UtcNow().AddDays(-1)))) {}

    /// The row's place then; none when it was not on the board.
    std::optional<int> Before(const Row& row) const {
        const auto was = std::ranges::find(before, row.id, &Row::id);
        return was != before.end() ? std::optional(static_cast<int>(was - before.begin())) : std::nullopt;
    }
    /// Places gained since then; 0 for a row that was not on the board then.
    int Of(const Row& row, int rank) const {
        const std::optional<int> was = Before(row);
        return was ? *was - rank : 0;
    }

private:
    std::vector<Row> before;
};

MessageDictionary ToEntry(const Row& row, int rank, int movement) {
    return {{"_id", row.id}, {"rank", rank}, {"score", row.score}, {"movement", movement}, {"meta", row.meta}};
}

WebResponse Page(const World& world, const std::string& board, int offset, int count) {
    const std::vector<Row> rows = Ranking(board, world);
    const Movements movements(board, world);
    MessageList page;
    for (int rank = std::max(offset, 0); rank < std::ssize(rows) && page.Count() < count; ++rank) {
        page.Add(ToEntry(rows[rank], rank, movements.Of(rows[rank], rank)));
    }
    return WebResponse::Json({{"_id", board}, {"total", rows.size()}, {"leaderboard", std::move(page)}});
}

} // namespace

std::optional<LeaderboardItem> PlaceOn(const World& world, std::string_view board, std::string_view id) {
    const std::vector<Row> rows = Ranking(board, world);
    const auto row = std::ranges::find(rows, id, &Row::id);
    if (row == rows.end()) {
        return std::nullopt;
    }
    return LeaderboardItem{._id = row->id,
                           .score = row->score,
                           .rank = static_cast<int>(row - rows.begin()),
                           .lastN = Movements(board, world).Before(*row).value_or(LeaderboardItem::NoRank),
                           .meta = row->meta};
}

namespace {

WebResponse Entry(const World& world, const std::string& board, const std::string& id) {
    std::vector<Row> rows = Ranking(board, world);
    auto row = std::ranges::find(rows, id, &Row::id);
    if (row == rows.end()) {
        return WebResponse::Json({{"entry", nullptr}});
    }
    // The client turns to the page of this rank on the board of the player's own league, and the movement is the
    // one on that board.
    const auto counts = [&](const Row& above) {
        return board != "league" || LeagueOf(world, above.score) == LeagueOf(world, row->score);
    };
    const int rank = static_cast<int>(std::count_if(rows.begin(), row, counts));
    const Movements movements(
        board == "league" ? std::string(LeaguePrefix) + EnumName(LeagueOf(world, row->score)) : board, world);
    return WebResponse::Json({{"entry", ToEntry(*row, rank, movements.Of(*row, rank))}});
}

} // namespace

void AddLeaderboardRoutes(WebServer& web, const World& world) {
    web.Get("/leaderboard/*/*", [&world](const WebRequest& request) {
        return Entry(world, request.arguments.at(0), request.arguments.at(1));
    });
    web.Get("/leaderboard/*/*/*", [&world](const WebRequest& request) {
        const auto number = [&](std::size_t index) {
            return Strings::ParseInt(request.arguments.at(index)).value_or(0);
        };
        return Page(world, request.arguments.at(0), number(1), number(2));
    });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
