#pragma once

#include "platform/Configuration.h"
#include "sandbox/battle/BattleServer.h"
#include "sandbox/region/RegionService.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/store/WorldStore.h"
#include "sandbox/vendors/Vendors.h"
#include "sandbox/web/AccountService.h"
#include "sandbox/web/WebContent.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/History.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

/// The whole sandbox: a demo world behind the three game servers and the HTTP services, on free loopback ports.
/// All of its logic runs inside `Pump`, on the replaceable clock, so its owner may change any part between two calls.
class Backend {
public:
    /// The folder receives the certificate that the client has to trust.
    explicit Backend(const std::filesystem::path& folder);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// What leads a client here.
    Configuration ClientConfiguration() const;
    /// Makes that the configuration in use, installs the scripted vendor services, and puts an object into the scene
    /// that pumps once a frame. The scene must be cleared before the sandbox is destroyed.
    void ServeThisProcess();
    /// What the demo program adds: the vendors show their sheets, and the scripted gaming account belongs to a player
    /// of its own, made when it first signs in.
    void PrepareDemo();
    /// Keeps the world in the folder from now on, and takes up the one kept there before. Without this the world lasts
    /// as long as this object, though a refused request still changes nothing.
    void KeepWorldIn(const std::filesystem::path& folder);

    /// Ends every session that the servers hold, each player's last seen written as of now, as when the program
    /// quits.
    void EndSessions();

    /// Answers all that has arrived, and then raises `OnPump`.
    void Pump();

    /// Takes every server off the network, or brings them back.
    void SetReachable(bool reachable);
    /// Whether these are exactly the clients that are connected, and nothing is under way to or from any of them.
    bool HasSettledWith(const std::vector<ClientTraffic>& clients) const;

    /// For whatever in the world moves with time.
    Event<> OnPump;

    World world;
    WebServer web;
    WebContent content;
    AccountService accounts;
    /// After changing `world` by hand, call `station.PushChanges()`.
    GameServer station;
    GameServer region;
    GameServer battle;
    RegionService regions;
    BattleServer battles;
    Vendors vendors;
    /// What the world's own events change goes into a transaction of its own. See `WorldStore`.
    WorldStore store;

    /// The name of the store's file in its folder.
    static constexpr const char* StoreName = "world.sqlite";
    /// Its commanders' battles, bounties and mining while the players play.
    Present present{world};

private:
    Account& LogInToStation(const MessageDictionary& message, MessageDictionary& reply);
    Account& LogInWithToken(const MessageDictionary& message, MessageDictionary& reply);
    Account& OwnerOfSession(const MessageDictionary& message);
    void AddChangedRecords(Session& session, MessageDictionary& message);
    /// Takes every commander to now on their timeline, as one change.
    void FollowTimelines();
    /// A player whose last client has gone is seen as away from then on.
    void SeeLeave(Session& closed);
    /// Whether the player's fleet is out in a region that was kept with it there, doing what it can go on doing at the
    /// next start.
    bool IsLeftInRegion(const Account& player) const;

    static constexpr TimeSpan OutsideChangesKeptEvery = TimeSpan::FromSeconds(5);
    /// A connected client's session is held again this often, for longer than this.
    static constexpr TimeSpan SessionsHeldEvery = TimeSpan::FromMinutes(2);

    std::filesystem::path certificateFile;
    /// What the station server last gave each player for the other two servers.
    std::map<std::string, std::string> authTokens;
    DateTime lastKept;
    /// When the timelines were last followed; the first pump follows them.
    DateTime lastFollowed;
    PresenceWatch presences;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
