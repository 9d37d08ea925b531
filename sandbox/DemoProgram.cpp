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
    // First, since the demo's own accounts are made as the run's accounts are.
    sandbox.accounts.newAccountKind = options.Has(NewPlayerSwitch) ? AccountKind::NewPlayer : AccountKind::Veteran;
    sandbox.PrepareDemo();
}

} // namespace Com::Brenmoor::Talvane::Sandbox
