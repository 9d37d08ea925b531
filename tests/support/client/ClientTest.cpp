/*
 * Takes a client through registration, connection and login against the sandbox. Each step ends in
 * Settle, so that the traffic it caused is over before the next step or the test's own checks
 * begin.
 */
#include "support/client/ClientTest.h"

#include "app/MainScene.h"
#include "client/ClientManager.h"
#include "client/ClientState.h"
#include "client/requests/AccountRequests.h"
#include "client/web/ApiClient.h"

namespace Com::Brenmoor::Talvane {

ClientTest::ClientTest() {
    // Each test is a run of the program of its own.
    ClientState::Forget();
    // Comes after Forget, so that the services start without the state of an earlier test.
    MainScene::CreateServices();
}

Sandbox::Account& ClientTest::SignIn(const std::string& name, Sandbox::AccountKind kind) {
    Sandbox::Account& account = Register(name, kind);
    Connect();
    if (!ClientManager::IsConnectedAndLoggedIn()) {
        throw std::runtime_error("The client did not log in");
    }
    return account;
}

Sandbox::Account& ClientTest::Register(const std::string& name, Sandbox::AccountKind kind) {
    // The request carries only the name, so the sandbox has to be told the kind beforehand.
    sandbox.accounts.newAccountKind = kind;
    ApiClient::Register(name, [](const JsonData&, const OptionalError& error) { EXPECT_EQ(error, std::nullopt); });
    Step();
    Settle();
    Sandbox::Account* account = sandbox.world.FindAccount(name);
    if (!account) {
        throw std::runtime_error("The player was not registered");
    }
    return *account;
}

void ClientTest::Connect() {
    ClientManager::Connect();
    Settle();
    // The reply is ignored here. SignIn checks the outcome afterwards, but a test that calls
    // Connect by itself must do its own check.
    ClientManager::Send(AuthRequest{.session_id = ApiClient::SessionKey()}, [](const auto&...) {});
    Settle();
    // The managers send their first requests in the frame after the login.
    Step();
    Settle();
}

void ClientTest::Publish() {
    sandbox.station.PushChanges();
    Settle();
}

void ClientTest::Push(Sandbox::AnyOpcode opCode, const MessageDictionary& message) {
    sandbox.station.Push(opCode, message);
    Settle();
}

} // namespace Com::Brenmoor::Talvane
