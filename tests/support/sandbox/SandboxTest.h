#pragma once

#include "sandbox/Backend.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane {

/// An engine with an empty scene, configured to use a sandbox of its own. The sandbox runs inside the test's frames,
/// and traffic always settles before the clock moves, so no request times out however slow the machine is.
class SandboxTest : public EngineTest {
public:
    /// Runs frames with the clock standing still until nothing is under way between the client and the sandbox, apart
    /// from the requests that the sandbox has been told to hold back.
    void Settle();

    /// The resident plays now, but stops that many seconds from now and plays no more.
    static void StopsPlayingIn(Sandbox::Account& resident, double seconds);

protected:
    SandboxTest();

    void BeforeTimePasses() override { Settle(); }

    Sandbox::Backend sandbox;

private:
    bool HasSettled() const;
};

} // namespace Com::Brenmoor::Talvane
