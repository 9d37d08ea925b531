#pragma once

#include "platform/Launch.h"

namespace Com::Brenmoor::Talvane::Sandbox {

class Backend;

/// The exit status of a demo whose data folder another demo is using, as for any other bad flag.
constexpr int FolderInUseStatus = 2;

/// What `talvane-demo` is called, and the flags that only it takes.
ProgramInfo DemoProgram();

/// Sets the sandbox up for the demo as its flags ask: by default every account it creates is the veteran's, and with
/// `--new-player` each is a commander who has just arrived. Accounts kept from an earlier run stay as they were.
void PrepareDemo(Backend& sandbox, const LaunchOptions& options);

} // namespace Com::Brenmoor::Talvane::Sandbox
