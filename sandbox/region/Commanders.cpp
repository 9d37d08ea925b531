#include "sandbox/region/Commanders.h"

#include "base/Random.h"
#include "base/Ranges.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/world/DemoContent.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

/// Security keeps the tutorial region for new commanders, and a region that needs a key is for the few who carry one.
bool Admits(const RegionOverview& region, const Station& station, const StationFleet& fleet) {
    if (region._id == RegionOverview::TutorialID || region.requiresWarpKey) {
        return false;
    }
    return !region.restriction || (region.restriction->IsValid(station.League()) && region.restriction->IsValid(fleet));
}

bool HoldsOutpostIn(const Corporation* corporation, const std::string& regionId) {
    return corporation && std::ranges::any_of(corporation->buildings, [&](const RegionBuilding& building) {
               return building.regionId == regionId && building.IsParent();
           });
}

/// A battle of the world's that is fought away from the regions.
bool IsFoughtElsewhere(const World& world, const std::optional<std::string>& battleId) {
    return battleId && (FindBy(world.battles, &RememberedBattle::Id, *battleId) ||
                        FindBy(world.battlesUnderWay, &BattleUnderWay::Id, *battleId));
}

/// Whether the timeline has the commander's fleet out in a region at that time, whichever it is. A battle holds a
/// fleet where it fights, unless it is one of the world's that is fought away from the regions.
bool IsOutAt(const World& world, const Timeline& timeline, DateTime at) {
    switch (timeline.At(at)) {
    case Whereabouts::InRegion:
    case Whereabouts::Mining:
        return true;
    case Whereabouts::InBattle:
        return !IsFoughtElsewhere(world, timeline.BattleAt(at));
    default:
        return false;
    }
}

} // namespace

std::optional<DateTime> LeavesAt(const World& world, const Account& resident, DateTime after, DateTime by) {
    const Timeline& timeline = resident.timeline;
    for (std::optional<DateTime> at = timeline.NextChangeAfter(after); at && *at <= by;
         at = timeline.NextChangeAfter(*at)) {
        if (!IsOutAt(world, timeline, *at)) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> ComesAt(const World& world, const Account& resident, DateTime after, DateTime by) {
    const Timeline& timeline = resident.timeline;
    std::optional<DateTime> came;
    bool wasOut = IsOutAt(world, timeline, after);
    for (std::optional<DateTime> at = timeline.NextChangeAfter(after); at && *at <= by;
         at = timeline.NextChangeAfter(*at)) {
        const bool isOut = IsOutAt(world, timeline, *at);
        if (isOut && !wasOut) {
            came = at;
        }
        wasOut = isOut;
    }
    return wasOut ? came : std::nullopt;
}

void PlaceCommanders(World& world) {
    const DateTime now = DateTime::UtcNow();
    for (Account& commander : world.accounts) {
        // A player flies their own fleets.
        if (!IsResident(commander.Id())) {
            continue;
        }
        std::optional<RegionFleetStatus>& out = commander.status.regionFleetStatus;
        const Whereabouts doing = commander.timeline.At(now);
        // A battle holds a fleet where it fights until it ends. One of the world's that is fought away from the regions
        // takes the fleet out of the region where it was, until it is over.
        if (doing == Whereabouts::InBattle) {
            if (IsFoughtElsewhere(world, commander.timeline.BattleAt(now))) {
                out.reset();
            }
            continue;
        }
        const Shared<StationFleet> fleet = commander.station.GetFleet(FleetPlan::OwnFleet);
        const bool flies =
            (doing == Whereabouts::InRegion || doing == Whereabouts::Mining) && fleet && fleet->IsFlightReady();
        if (!flies) {
            // Away, or docked while the yard works on the fleet.
            out.reset();
            continue;
        }
        if (out) {
            continue;
        }
        const Corporation* corporation = world.FindCorporation(commander.station.CorporationIDAccepted().value_or(""));
        std::vector<const RegionOverview*> open;
        std::vector<const RegionOverview*> held;
        for (const RegionOverview& region : world.regions) {
            if (Admits(region, commander.station, *fleet)) {
                open.push_back(&region);
                if (HoldsOutpostIn(corporation, region._id)) {
                    held.push_back(&region);
                }
            }
        }
        // A corporation's commanders keep to its territory; the others roam where their league and ships may go.
        const std::vector<const RegionOverview*>& choice = held.empty() ? open : held;
        if (choice.empty()) {
            continue;
        }
        // Each visit takes them where it will, so that over the days they are seen in one region and another.
        const std::vector<Timeline::Visit>& visits = commander.timeline.Visits();
        const auto visit = std::ranges::upper_bound(visits, now, std::less(), &Timeline::Visit::until);
        Random draw(NameSeed(commander.Id()) ^ static_cast<std::uint64_t>(visit->from.Ticks()));
        const RegionOverview& region = *draw.Pick(choice);
        // Where in the region is settled when the region first comes to life.
        out = {GameServer::Host, region._id, fleet->_id, FleetAction::Moving, {}};
    }
}

const RegionFleetStatus* WhereIs(World& world, std::string_view commanderId) {
    const Account* commander = world.FindAccount(commanderId);
    return commander && commander->status.regionFleetStatus ? &*commander->status.regionFleetStatus : nullptr;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
