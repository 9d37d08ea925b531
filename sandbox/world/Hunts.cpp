#include "sandbox/world/Hunts.h"

#include "base/Random.h"
#include "base/Ranges.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/world/DemoCodex.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// How far apart two hunts lie on the orbit at least, and how far from where it was beaten a hunt comes back.
constexpr float HuntsApartDegrees = 25;
constexpr float MovedDegrees = 40;

/// The hunts as they are for the player at that time: each at its place and level, with none for one that is away.
struct Offer {
    std::vector<HuntDraft> hunts;
    std::vector<bool> away;
};

float DegreesApart(float one, float other) {
    const float apart = std::fmod(std::abs(one - other), 360.0f);
    return std::min(apart, 360 - apart);
}

bool IsOnMissions(float degrees) {
    const float middle = MissionsFromDegrees + MissionsSpanDegrees / 2;
    return DegreesApart(degrees, middle) < MissionsSpanDegrees / 2 + HuntsApartDegrees;
}

/// Draws the hunt anew where the other hunts leave room: at another place and a level up or down.
void Redraw(std::vector<HuntDraft>& hunts, std::size_t index, Random& random) {
    HuntDraft& hunt = hunts.at(index);
    std::vector<float> free;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const auto place = static_cast<float>(degrees);
        const bool nearOther = std::ranges::any_of(hunts, [&](const HuntDraft& other) {
            return &other != &hunt && DegreesApart(place, other.degrees) < HuntsApartDegrees;
        });
        if (!nearOther && !IsOnMissions(place) && DegreesApart(place, hunt.degrees) >= MovedDegrees) {
            free.push_back(place);
        }
    }
    if (!free.empty()) {
        hunt.degrees = random.Pick(free);
    }
    const int step = random.Chance(0.5f) ? 1 : -1;
    const int level = hunt.level + step;
    hunt.level = level < LowestHuntLevel || level > HighestHuntLevel ? hunt.level - step : level;
}

/// What decides a hunt's return, drawn for the player and that victory.
Random DrawOf(const Account& player, const HuntStanding& beaten) {
    return Random(NameSeed(player.Id() + "\n" + beaten.id) ^ static_cast<std::uint64_t>(beaten.beatenAt->Ticks()));
}

Offer OfferAt(const Account& player, DateTime at) {
    Offer offer{DemoHunts(), {}};
    offer.away.resize(offer.hunts.size());
    struct Return {
        DateTime at;
        std::size_t index;
        Random draw;
    };
    std::vector<Return> returns;
    for (const HuntStanding& standing : player.hunts) {
        const auto hunt = std::ranges::find(offer.hunts, standing.id, &HuntDraft::id);
        if (hunt == offer.hunts.end()) {
            continue;
        }
        hunt->degrees = standing.degrees;
        hunt->level = standing.level;
        if (standing.beatenAt) {
            Random draw = DrawOf(player, standing);
            const DateTime back =
                standing.beatenAt->AddMinutes(draw.Range(SoonestHuntReturnMinutes, LatestHuntReturnMinutes));
            const auto index = static_cast<std::size_t>(hunt - offer.hunts.begin());
            // A return further ahead than any drawn can only follow a beating dated by a clock since set back: the
            // hunt is back rather than away for as long as the clock was wrong.
            if (back > at && back <= at.AddMinutes(LatestHuntReturnMinutes)) {
                offer.away[index] = true;
            } else {
                returns.push_back({back, index, draw});
            }
        }
    }
    // Each comes back clear of where the others are by then.
    std::ranges::sort(returns, std::less(), &Return::at);
    for (Return& back : returns) {
        Redraw(offer.hunts, back.index, back.draw);
    }
    return offer;
}

} // namespace

MessageList HuntsOffered(const World& world, const Account& player, DateTime at) {
    if (player.hunts.empty()) {
        return world.hunts;
    }
    const Offer offer = OfferAt(player, at);
    MessageList offered;
    for (std::size_t index = 0; index < offer.hunts.size(); ++index) {
        if (!offer.away[index]) {
            offered.Add(HuntMessage(offer.hunts[index]));
        }
    }
    const World::CodexInUse lent(world);
    return BattlePlan::StatedAsFought(offered);
}

void BeatHunt(Account& player, const std::string& id, DateTime at) {
    const Offer offer = OfferAt(player, at);
    std::vector<HuntStanding> standings;
    for (std::size_t index = 0; index < offer.hunts.size(); ++index) {
        const HuntDraft& hunt = offer.hunts[index];
        const HuntStanding* kept = FindBy(player.hunts, &HuntStanding::id, hunt.id);
        if (hunt.id == id && !offer.away[index]) {
            standings.push_back({hunt.id, hunt.degrees, hunt.level, at});
        } else if (kept && offer.away[index]) {
            standings.push_back(*kept);
        } else if (kept) {
            // Back where it came back to, which no later victory over another hunt may move.
            standings.push_back({hunt.id, hunt.degrees, hunt.level, std::nullopt});
        }
    }
    player.hunts = std::move(standings);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
