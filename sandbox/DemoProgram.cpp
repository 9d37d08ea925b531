#include "sandbox/DemoProgram.h"

#include "sandbox/Backend.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* NewPlayerSwitch = "--new-player";

} // namespace

ProgramInfo DemoProgram() {
    return {
        .name = "talvane-demo",
        .description = "The Talvane client with a demo world",
        .switches = {{NewPlayerSwitch, "Make every account of this run a new player, with the tutorials to come"}},
    };
}

void PrepareDemo(Backend& sandbox, const LaunchOptions& options) {
    // The session of an earlier run is honoured with a fresh account of the same name, which spares the player from
    // registering at every start.
    sandbox.accounts.adoptsOldSessions = true;
    sandbox.accounts.newAccountKind = options.Has(NewPlayerSwitch) ? AccountKind::NewPlayer : AccountKind::Veteran;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
