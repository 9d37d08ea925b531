#pragma once

#include "base/Event.h"
#include "base/HandlerList.h"
#include "base/TimeSpan.h"
#include "net/client/Opcode.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/sound/VoiceLines.h"
#include "sandbox/world/World.h"
#include "support/client/ClientTest.h"

#include <string>
#include <utility>

namespace Com::Brenmoor::Talvane {

/// Counts how often an event is raised, from now on.
class EventCount {
public:
    template <class... Args>
    explicit EventCount(Event<Args...>& event) : subscription(event.Add([this] { ++count; })) {}

    /// The count since the last call.
    int Take() { return std::exchange(count, 0); }

private:
    int count = 0;
    ScopedSubscription subscription;
};

/// A ClientTest with what the tests of the state managers have in common.
class ManagerTest : public ClientTest {
protected:
    /// For the pushes that are known by their keys.
    static constexpr std::uint8_t NoOpcode = 0;

    Sandbox::Account& SignInAsNewPlayer(const std::string& name = "Ann") {
        return SignIn(name, Sandbox::AccountKind::NewPlayer);
    }

    void PushKeys(const MessageDictionary& message) { Push(NoOpcode, message); }

    void DropConnection() {
        sandbox.station.DropConnections();
        Settle();
    }

    /// Lets a long time pass in a single frame.
    void Skip(TimeSpan span) {
        Step(1, span.TotalSeconds());
        Settle();
    }

    std::size_t Requests(Opcode opCode) {
        Settle();
        return sandbox.station.Received(opCode).size();
    }

    /// Listens until the voice falls silent, and says whether that line was among those spoken.
    bool Heard(const VoiceLine& line) {
        bool isHeard = false;
        for (Step(); SoundManager::instance->IsVoicePlaying(); Step(1, 0.25)) {
            isHeard |= SoundManager::instance->CurrentVoice().ends_with(line.clip);
        }
        return isHeard;
    }
};

} // namespace Com::Brenmoor::Talvane
