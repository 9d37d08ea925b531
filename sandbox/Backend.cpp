#include "sandbox/Backend.h"

#include "base/Uuid.h"
#include "engine/scene/Component.h"
#include "net/client/Opcode.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/store/Shelves.h"
#include "sandbox/web/Leaderboards.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/Hunts.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* CertificateName = "sandbox-certificate.pem";

std::filesystem::path CertificateFileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / CertificateName;
}

class BackendPump final : public Component {
public:
    explicit BackendPump(Backend& backend) : backend(backend) {}

private:
    void OnUpdate() override { backend.Pump(); }

    Backend& backend;
};

} // namespace

Backend::Backend(const std::filesystem::path& folder)
    : web(CertificateFileIn(folder)),
      content(web, world.events),
      accounts(world, web),
      station(world, std::bind_front(&Backend::LogInToStation, this)),
      region(world, std::bind_front(&Backend::LogInWithToken, this)),
      battle(world, std::bind_front(&Backend::LogInWithToken, this)),
      regions(world, station, region),
      battles(world, station, battle, regions, content),
      certificateFile(folder / CertificateName) {
    AddLeaderboardRoutes(web, world);
    AddStationHandlers(station);
    station.On(Opcode::Auth, Welcome);
    station.OnCollectChanges.Add(this, &Backend::AddChangedRecords);
    station.OnClose.Add(this, &Backend::SeeLeave);

    WorldShelves::Add(store, world, present, regions, content, battles);
    const auto asWorldEvent = [this](const std::function<void()>& change) {
        WorldStore::Transaction kept(store);
        change();
        kept.Commit();
    };
    battles.asWorldEvent = asWorldEvent;
    battles.signsIn = [this](std::string_view accountId) { return accounts.HasLogin(accountId); };
    regions.asWorldEvent = asWorldEvent;
    accounts.Keep(store);
    for (GameServer* server : {&station, &region, &battle}) {
        server->KeepIn(store);
    }
    web.KeepIn(store);
}

Configuration Backend::ClientConfiguration() const {
    return {
        .apiHost = web.Host(),
        .apiClientKey = accounts.ClientKey(),
        .stationHost = GameServer::Host,
        .stationPorts = {station.Port()},
        .regionPorts = {region.Port()},
        .battlePorts = {battle.Port()},
        .caFile = certificateFile,
        .replayUrl = web.Url(),
        .offerImageUrl = web.Url("/offers"),
        .shareImageUrl = web.Url(),
        .privacyUrl = web.Url("/privacy"),
        .termsUrl = web.Url("/terms"),
        .gameServicesIds = ScriptedGameServices::Ids(),
    };
}

void Backend::ServeThisProcess() {
    Configuration::SetCurrent(ClientConfiguration());
    vendors.Install();
    SceneObject::Create("Sandbox").Add<BackendPump>(*this);
}

void Backend::PrepareDemo() {
    vendors.ShowSheets();
    // The gaming account's commander comes into the world when it first signs in, so that a player who registers
    // before that leads the home corporation as the first of its veterans.
    const ScriptedGameServices& gamingAccount = vendors.gameServices;
    accounts.lastingAccounts.insert(gamingAccount.userName);
    accounts.Link(gamingAccount.userName, "googlePlayId", gamingAccount.authCode);
}

void Backend::KeepWorldIn(const std::filesystem::path& folder) {
    const World::CodexInUse lent(world);
    std::filesystem::create_directories(folder);
    store.Open(folder / StoreName, world.codex->Hash);
    // The battles of the last run have gone with it. The residents stay where the world had placed them, and the
    // regions as they were kept, to go on from there; a player's fleet stays where it was left in one, as it does
    // while they are away in a run. A fleet that was fighting or warping home as the run ended, whose battle or warp
    // went with it, is home again. The folder is this run's alone, so nobody is still playing through a client of the
    // last one.
    const DateTime now = DateTime::UtcNow();
    WorldStore::Transaction change(store);
    for (Account& account : world.accounts) {
        const bool wasFighting = account.status.battleFleetStatus.has_value();
        account.status.battleFleetStatus.reset();
        if (accounts.HasLogin(account.Id())) {
            if (wasFighting || !IsLeftInRegion(account)) {
                account.status.regionFleetStatus.reset();
            }
            account.timeline.Lapse(now);
            FollowTimeline(account, now);
        }
    }
    change.Commit();
}

bool Backend::IsLeftInRegion(const Account& player) const {
    const std::optional<RegionFleetStatus>& out = player.status.regionFleetStatus;
    if (!out || out->action == FleetAction::WarpOut || out->action == FleetAction::Attacking) {
        return false;
    }
    const auto kept = regions.Kept();
    const auto there = std::ranges::find(kept, out->sectorId, &std::pair<std::string, const LiveRegion*>::first);
    return there != kept.end() && there->second->FindByOwner(player.Id());
}

void Backend::EndSessions() {
    const World::CodexInUse lent(world);
    for (GameServer* server : {&station, &region, &battle}) {
        server->EndSessions();
    }
}

void Backend::Pump() {
    vendors.store.Pump();
    web.Pump();
    for (GameServer* server : {&station, &region, &battle}) {
        server->Pump();
    }
    const World::CodexInUse lent(world);
    regions.Advance();
    battles.Pump();
    // Each of the world's own events is a change of its own.
    if (HasWorkThatTookNoTime(station)) {
        WorldStore::Transaction change(store);
        CollectWorkThatTookNoTime(station);
        change.Commit();
    }
    if (IsTalkDue(world)) {
        WorldStore::Transaction change(store);
        KeepTalking(station, world);
        change.Commit();
    }
    // Cheap enough to ask on every pump, which sees what the world's events booked since.
    const DateTime now = DateTime::UtcNow();
    if (NextChangeOfTimelines(world, lastFollowed) <= now ||
        (station.ConnectionCount() > 0 && now >= lastFollowed + SessionsHeldEvery)) {
        FollowTimelines();
    }
    while (present.NextAt() <= DateTime::UtcNow()) {
        WorldStore::Transaction change(store);
        present.Advance(present.NextAt());
        change.Commit();
        station.PushChanges();
    }
    presences.Tell(station, world);
    OnPump();
    // What the world's events change outside a transaction of their own is written within a few seconds.
    if (store.IsOpen() && DateTime::UtcNow() >= lastKept + OutsideChangesKeptEvery) {
        lastKept = DateTime::UtcNow();
        WorldStore::Transaction change(store);
        change.Commit();
    }
}

void Backend::FollowTimelines() {
    const DateTime now = DateTime::UtcNow();
    lastFollowed = now;
    WorldStore::Transaction change(store);
    // A connected client keeps its player's session going.
    for (Session* session : station.Sessions()) {
        session->SignedIn()->timeline.Arrive(now);
    }
    Sandbox::FollowTimelines(world);
    change.Commit();
    station.PushChanges();
}

void Backend::SeeLeave(Session& closed) {
    Account& player = *closed.SignedIn();
    if (std::ranges::any_of(station.Sessions(), [&](const Session* other) { return other->SignedIn() == &player; })) {
        return;
    }
    WorldStore::Transaction change(store);
    player.timeline.Leave(DateTime::UtcNow());
    FollowTimeline(player, DateTime::UtcNow());
    change.Commit();
}

void Backend::SetReachable(bool reachable) {
    for (GameServer* server : {&station, &region, &battle}) {
        server->SetOnline(reachable);
    }
    if (reachable) {
        web.Resume("/");
    } else {
        web.Fail("/");
    }
}

bool Backend::HasSettledWith(const std::vector<ClientTraffic>& clients) const {
    std::size_t connected = 0;
    for (const ClientTraffic& client : clients) {
        const bool isConnected = client.localPort != 0;
        if (client.isBusy || (isConnected && !station.HasSettledWith(client) && !region.HasSettledWith(client) &&
                              !battle.HasSettledWith(client))) {
            return false;
        }
        connected += isConnected ? 1 : 0;
    }
    return connected == station.ConnectionCount() + region.ConnectionCount() + battle.ConnectionCount();
}

Account& Backend::OwnerOfSession(const MessageDictionary& message) {
    Account* account = accounts.FindSession(message.Optional<std::string>("session_id", ""));
    if (!account) {
        throw Refusal(RequestError::InvalidLogin);
    }
    return *account;
}

Account& Backend::LogInToStation(const MessageDictionary& message, MessageDictionary& reply) {
    Account& account = OwnerOfSession(message);
    // A client that comes back with the session it kept signs in here alone, and its player plays from now on.
    const DateTime now = DateTime::UtcNow();
    account.timeline.Arrive(now);
    FollowTimeline(account, now);
    // Until the login is kept, the other servers go on taking the token that the client holds.
    const auto held = authTokens.find(account.Id());
    store.IfPutBack([this, id = account.Id(), token = held != authTokens.end() ? held->second : std::string()] {
        if (token.empty()) {
            authTokens.erase(id);
        } else {
            authTokens[id] = token;
        }
    });
    reply.Add("account_id", account.Id()).Add("authToken", authTokens[account.Id()] = NewUuid());
    if (message.Optional<MessageDictionary>("meta", {}).Optional<std::string>("codexHash") != world.codex->Hash) {
        reply.Add("codex", world.codexMessage);
    }
    return account;
}

Account& Backend::LogInWithToken(const MessageDictionary& message, MessageDictionary& reply) {
    Account& account = OwnerOfSession(message);
    const auto token = authTokens.find(account.Id());
    if (token == authTokens.end() || message.Optional<std::string>("authToken") != token->second) {
        throw Refusal(RequestError::InvalidLogin);
    }
    reply.Add("account_id", account.Id());
    return account;
}

void Backend::AddChangedRecords(Session& session, MessageDictionary& message) {
    const Account& account = *session.SignedIn();
    // An applicant is shown the corporation only once accepted.
    const Corporation* corporation = account.station.CorporationIDAccepted() ? world.CorporationOf(account) : nullptr;
    session.AddIfChanged(message, "station", ToMessage(account.station));
    session.AddIfChanged(message, "corporation", corporation ? MessageEntry(ToMessage(*corporation)) : nullptr);
    // A hunt that the player beat leaves their map, and one that comes back is heard of with the next message.
    session.AddIfChanged(message, "availableHunts", HuntsOffered(world, account, station.Now()));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
