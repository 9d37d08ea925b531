#include "sandbox/web/Leaderboards.h"

#include "base/Strings.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// The world keeps no history, so a fixed share of a score passes for its recent part.
constexpr int RecentShare = 8;
constexpr int LargestMovement = 3;
constexpr std::string_view LeaguePrefix = "league-";

struct Row {
    std::string id;
    int score = 0;
    MessageDictionary meta;
};

LeagueClass LeagueOf(const World& world, int score) {
    return world.codex->leagueDefinition.GetLeague(score);
}

/// None for a player who is not on that board.
std::optional<int> ScoreOn(std::string_view board, const Account& account, const World& world) {
    const auto ifAny = [](int score) { return score > 0 ? std::optional(score) : std::nullopt; };
    const int score = account.station.score;
    if (board.starts_with(LeaguePrefix)) {
        const auto league = ParseEnum<LeagueClass>(board.substr(LeaguePrefix.size()), true);
        return league == LeagueOf(world, score) ? std::optional(score) : std::nullopt;
    }
    if (board == "league") {
        return score;
    }
    if (board == "station-recent") {
        return ifAny(score / RecentShare);
    }
    if (board == "bounty-current") {
        return ifAny(account.station.fleetBounty);
    }
    return board == "event" ? ifAny(account.eventScore) : std::nullopt;
}

std::vector<Row> Ranking(std::string_view board, const World& world) {
    std::vector<Row> rows;
    if (board == "corporation-recent") {
        for (const Corporation& corporation : world.corporations) {
            if (world.IsDissolved(corporation)) {
                continue;
            }
            rows.push_back({corporation._id,
                            corporation.TotalScore() / RecentShare,
                            {{"members", corporation.MemberNonGuestCount()}, {"sectors", corporation.OutpostCount()}}});
        }
    }
    // The commanders of other sectors keep every board a few pages long.
    for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
        for (const Account& account : *commanders) {
            if (const std::optional<int> score = ScoreOn(board, account, world)) {
                rows.push_back({account.Id(), *score});
            }
        }
    }
    std::ranges::stable_sort(rows, std::greater(), &Row::score);
    return rows;
}

MessageDictionary ToEntry(const Row& row, int rank) {
    // Made up, but steady, and never a fall from above the top.
    const int movement = std::max(row.score % (2 * LargestMovement + 1) - LargestMovement, -rank);
    return {{"_id", row.id}, {"rank", rank}, {"score", row.score}, {"movement", movement}, {"meta", row.meta}};
}

WebResponse Page(const World& world, const std::string& board, int offset, int count) {
    const std::vector<Row> rows = Ranking(board, world);
    MessageList page;
    for (int rank = std::max(offset, 0); rank < std::ssize(rows) && page.Count() < count; ++rank) {
        page.Add(ToEntry(rows[rank], rank));
    }
    return WebResponse::Json({{"_id", board}, {"total", rows.size()}, {"leaderboard", std::move(page)}});
}

} // namespace

std::optional<int> RankOn(const World& world, std::string_view board, std::string_view playerId) {
    const std::vector<Row> rows = Ranking(board, world);
    const auto row = std::ranges::find(rows, playerId, &Row::id);
    return row != rows.end() ? std::optional(static_cast<int>(row - rows.begin())) : std::nullopt;
}

namespace {

WebResponse Entry(const World& world, const std::string& board, const std::string& id) {
    std::vector<Row> rows = Ranking(board, world);
    auto row = std::ranges::find(rows, id, &Row::id);
    if (row == rows.end()) {
        return WebResponse::Json({{"entry", nullptr}});
    }
    // The client turns to the page of this rank on the board of the player's own league.
    const auto counts = [&](const Row& above) {
        return board != "league" || LeagueOf(world, above.score) == LeagueOf(world, row->score);
    };
    return WebResponse::Json({{"entry", ToEntry(*row, static_cast<int>(std::count_if(rows.begin(), row, counts)))}});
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
