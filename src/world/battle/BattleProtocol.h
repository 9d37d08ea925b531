#pragma once

namespace Com::Brenmoor::Talvane {

/// The version of the battle stream, which decides the fields that its records carry. A live stream does not state
/// its version: the codex does.
struct BattleProtocol {
    int version = 0;

    /// The version of the codex in force.
    static BattleProtocol Current();

    bool HasHull() const { return version > 5; }
    bool HasCallsForAid() const { return version > 6; }
    bool HasSectorAndSubsystems() const { return version > 7; }
};

} // namespace Com::Brenmoor::Talvane
