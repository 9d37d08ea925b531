/*
 * Signs a client in to the sandbox, once for each of two kinds of account, and checks that its
 * start-up traffic dies down without a refused request. The phases build on each other: sign in,
 * let the first requests finish, clear the logs, then watch for silence.
 */
#include "client/ClientManager.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "support/client/ClientTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

class SteadyState : public ClientTest, public testing::WithParamInterface<Sandbox::AccountKind> {
protected:
    // A member and not a local, because the handler that fills it is not removed and may still run
    // after the test body returns.
    std::vector<std::string> refusals;
};

INSTANTIATE_TEST_SUITE_P(Accounts, SteadyState,
                         testing::Values(Sandbox::AccountKind::Veteran, Sandbox::AccountKind::NewPlayer),
                         [](const auto& info) {
                             // Gives the test runs readable names in place of index numbers.
                             return info.param == Sandbox::AccountKind::Veteran ? "Veteran" : "NewPlayer";
                         });

TEST_P(SteadyState, ASignedInClientHasEveryRequestAnsweredAndThenFallsQuiet) {

    // Added before the sign-in so that errors during the login are caught too.
    ClientManager::HandleData.Add([&](Opcode opCode, const MessageDictionary&, const OptionalError& error) {
        if (error) {
            refusals.push_back(std::to_string(ToUnderlying(opCode)) + ": " + error->ToString());
        }
    });

    const Sandbox::Account& account = SignIn("Ann", GetParam());
    Advance(5);
    EXPECT_EQ(StationManager::station->_id, "Ann");
    EXPECT_EQ(static_cast<bool>(CorporationManager::corporation), account.station.corporation.has_value());

    // Shorter than any manager's refresh period, and far longer than a retry.
    sandbox.station.ForgetReceived();
    sandbox.web.ForgetReceived();
    Advance(20);
    Settle();
    EXPECT_THAT(sandbox.station.ReceivedOpcodes(), testing::IsEmpty());
    EXPECT_EQ(sandbox.web.Received().size(), 0);

    // Over this longer stretch traffic is allowed again; only a lost login or a refusal fails the
    // test.
    Advance(600, 1);
    EXPECT_TRUE(ClientManager::IsConnectedAndLoggedIn());
    EXPECT_THAT(refusals, testing::IsEmpty());
}

} // namespace

} // namespace Com::Brenmoor::Talvane
