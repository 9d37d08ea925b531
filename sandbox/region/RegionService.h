#pragma once

#include "model/regions/FleetAction.h"
#include "sandbox/region/LiveRegion.h"

#include <functional>
#include <memory>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
struct Request;
class Session;
class World;

/// Everything about fleets in space: the station server's launch and recall, and the region server's snapshot and
/// commands. A region comes to life when it is first asked for, and is kept from then on. It goes on frame by frame
/// while a player has a fleet there; any other is brought up to the present whenever it is asked for. Either way the
/// commanders in it are those whose records put their fleets there: a resident's fleet warps in when the record says
/// it has come, and out when it has gone.
class RegionService {
public:
    static constexpr double WarpSeconds = LiveRegion::WarpSeconds;
    /// What falls due in a watched region within that long is carried out together.
    static constexpr double MomentSeconds = 1;

    RegionService(World& world, GameServer& station, GameServer& server);
    RegionService(const RegionService&) = delete;
    RegionService& operator=(const RegionService&) = delete;

    /// The player's fleet has started or joined that battle, on that side. Whoever fights it out ends it in the region.
    /// One that the region was fighting out itself until then comes with its times, so that it goes on as fought.
    Event<Account&, const BattleOverview&, BattleSide, const std::optional<LiveRegion::StandTimes>&> OnBattleJoined;

    /// Refuses an id that the world does not have.
    LiveRegion& Get(const std::string& regionId);
    /// Leaves only that owner's fleet in the region, for a test that arranges the rest. The commanders whose fleets
    /// were there are at home, and from then on only those that the test sends there arrive.
    void ClearAllBut(const std::string& regionId, const std::string& owner);

    /// The regions that have come to life, by id.
    std::vector<std::pair<std::string, const LiveRegion*>> Kept() const;
    /// A region that holds nothing yet, to read an image into.
    std::unique_ptr<LiveRegion> Blank() const { return std::make_unique<LiveRegion>(server); }
    /// Puts that region back as it was kept, or back to its state before it came to life when null.
    void Restore(const std::string& regionId, std::unique_ptr<LiveRegion> kept);

    /// Puts a fleet into space, by default at the region's hub, and tells the player if they are signed in.
    LiveRegion& Launch(Account& account, int fleetId, const std::string& regionId,
                       std::optional<Vector2> position = std::nullopt);
    /// The fleet warps out, and is then home.
    void Recall(Account& account);

    /// Frees those who fought. A beaten player's fleet goes home, and any other leaves a wreck.
    void EndBattle(const std::string& battleId, std::optional<BattleSide> loser);

    /// A player in a battle of their region calls for aid: the nearest commander of their corporation or its allies who
    /// is out in that region, free, and willing to hear such calls, joins it on their side. The call shows on the
    /// region's battle either way. Null when nobody comes, or when the battle is not fought in the player's region.
    Account* AnswerCallForAid(const Account& caller, const std::string& battleId, BattleSide side);

    /// Tells the player where their fleet is, if they are signed in.
    void PushStatus(const Account& account) const;

    void Advance();

    /// Carries out one of the world's changes that come with time, as the store keeps them: what a player's fleet
    /// mines or salvages, its orders when its work is done, a fleet's return home once it has warped out, and the
    /// commanders who come to a region or leave it as their records say. Runs it as it is unless set.
    std::function<void(const std::function<void()>&)> asWorldEvent = [](const std::function<void()>& change) {
        change();
    };

private:
    /// A player's fleet in its region.
    struct Flight {
        LiveRegion& region;
        int id;
    };

    /// Refuses a fleet that is not in space, or not free to take an order.
    Flight FlightOf(const Account& account);
    std::optional<Vector2> ArrivalAt(const std::string& regionId, int landmarkId) const;
    void SendSnapshot(Session& session);
    /// The region's place, which its events are tied to once, whether it has come to life yet or not.
    LiveRegion& Place(const std::string& regionId);
    /// Whether a player has a fleet there, and so watches it go on.
    bool IsWatched(const std::string& regionId) const;
    /// What bringing the region in step with its commanders' records changes: the bounties that show otherwise by
    /// fleet, the fleets that have gone elsewhere or home (and whether a player flies them), and the residents who
    /// have come.
    struct Moves {
        std::vector<std::pair<int, int>> bounties;
        std::vector<std::pair<int, bool>> departures;
        std::vector<Account*> arrivals;

        bool IsEmpty() const { return bounties.empty() && departures.empty() && arrivals.empty(); }
    };
    Moves MovesOf(const LiveRegion& region, const std::string& regionId) const;
    /// The other region that shows the commander's fleet, and its id there; null when none does.
    std::pair<LiveRegion*, int> ShownElsewhere(const std::string& owner, const std::string& regionId);
    /// Whether the commander's fleet is warping out of a region, and not yet gone.
    bool IsWarpingOut(const std::string& owner) const;
    /// Whom `Follow` brings in step: everyone, or only those who have gone from the region.
    enum class Following : std::uint8_t { Everyone, Leavers };
    /// Brings the commanders in the region in step with their records, as one of the world's changes when there is
    /// anything to change.
    void Follow(LiveRegion& region, const std::string& regionId, Following whom = Following::Everyone);
    /// Brings a region that nobody watched up to the present, with its commanders coming and going at the moments
    /// that their records have them do so.
    void CatchUp(LiveRegion& region, const std::string& regionId);
    void Carry(LiveRegion& region, const std::string& regionId, const Moves& moves);
    void TakeDuty(const RegionEntity& fleet);
    /// Books a resident for a battle of their region as long as it holds them.
    void Hold(const RegionEntity& fleet, const std::string& battleId, DateTime from, DateTime until);
    /// Records a battle that the region fought out itself, as the battle engine fought it from that time, and ends it
    /// so: the fleets go home or fly on with their damage.
    void RecordStand(LiveRegion& region, const std::string& battleId, DateTime from);
    void Broadcast(const std::string& regionId, const ServerPush& push) const;
    void SetAction(Account& account, FleetAction action);
    bool IsSignedIn(const Account& account) const;
    /// The player who flies that fleet; null for one that the region moves by itself.
    Account* PilotOf(const RegionEntity& fleet) const;
    void Credit(const RegionEntity& fleet, const std::string& itemId, int amount);
    void Rest(const RegionEntity& fleet);
    /// Whether the pilot's record names the region that holds that fleet.
    bool IsWhereRecorded(const Account& pilot, const RegionEntity& fleet) const;
    /// Takes the fleet out of its region once it has warped, at the region's own moment, and then goes on.
    void WarpOut(Account& account, std::function<void()> then);
    /// Carries out what has come due of what waits for a fleet's warp.
    void RunSchedule();

    void StartFleet(Request& request);
    void Move(Request& request);
    void Work(Request& request, RegionEntityAnimationType activity, FleetAction action);
    void StartBattle(Request& request);
    void JoinBattle(Request& request);
    void EnterBattle(Account& account, LiveRegion& region, const std::string& battleId, BattleSide side,
                     const std::optional<LiveRegion::StandTimes>& stand = std::nullopt);
    void Jump(Request& request);

    World& world;
    GameServer& station;
    GameServer& server;
    std::map<std::string, LiveRegion> regions;
    /// Those that have come to life; the others stand in the map only as the places that references to them keep.
    std::set<std::string> made;
    /// Regions that a test arranges: the residents whose timelines bring them there stay away.
    std::set<std::string> arranged;
    bool isFollowing = false;
    /// While a region catches up, the commanders whose records have left it by a moment that it has not yet reached:
    /// what they work there until then is theirs.
    std::set<std::string> leaving;
    /// While a region is being made, what it is sent later as a snapshot.
    bool isPopulating = false;
    std::multimap<DateTime, std::function<void()>> schedule;
    /// When the watched regions next go on.
    DateTime nextMoment;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
