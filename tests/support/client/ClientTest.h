#pragma once

#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane {

/// The whole client but for its screens, against the sandbox. The services and managers exist from the start, and
/// nothing connects until `SignIn`.
class ClientTest : public SandboxTest {
protected:
    ClientTest();

    /// Does what the sign-in flow does for a new player: registers over HTTPS, connects, logs in and settles.
    /// Returns the player as the sandbox holds them; after changing that, call `Publish`.
    Sandbox::Account& SignIn(const std::string& name = "Ann",
                             Sandbox::AccountKind kind = Sandbox::AccountKind::Veteran);

    /// The first half of `SignIn`, after which a test may arrange the account before the client sees it.
    Sandbox::Account& Register(const std::string& name = "Ann",
                               Sandbox::AccountKind kind = Sandbox::AccountKind::Veteran);
    /// The second half, with the stored session. It also signs in again after a lost connection.
    void Connect();

    /// Sends the client what has changed in the sandbox's world, and settles.
    void Publish();
    /// Sends the client a message from the station server, and settles.
    void Push(Sandbox::AnyOpcode opCode, const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
