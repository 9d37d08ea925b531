#include "sandbox/Backend.h"

#include "base/Uuid.h"
#include "engine/scene/Component.h"
#include "net/client/Opcode.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/web/Leaderboards.h"
#include "sandbox/wire/RecordWriters.h"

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
      content(web),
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
    accounts.adoptsOldSessions = true;
    vendors.ShowSheets();
    // The gaming account's commander comes into the world when it first signs in, so that a player who registers
    // before that leads the home corporation as the first of its veterans.
    const ScriptedGameServices& gamingAccount = vendors.gameServices;
    accounts.lastingAccounts.insert(gamingAccount.userName);
    accounts.Link(gamingAccount.userName, "googlePlayId", gamingAccount.authCode);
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
    OnPump();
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
}

} // namespace Com::Brenmoor::Talvane::Sandbox
