#pragma once

#include "platform/Launch.h"

namespace Com::Brenmoor::Talvane::Sandbox {

class Backend;

/// What `talvane-demo` is called, and the flags that only it takes.
ProgramInfo DemoProgram();

/// Sets the sandbox up for the demo as its flags ask: by default every account it creates is the veteran's, and with
/// `--new-player` each is a commander who has just arrived, the remembered one that it re-creates included.
void PrepareDemo(Backend& sandbox, const LaunchOptions& options);

} // namespace Com::Brenmoor::Talvane::Sandbox
