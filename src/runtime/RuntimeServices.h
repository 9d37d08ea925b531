#pragma once

namespace Com::Brenmoor::Talvane {

/// Puts the runtime's components into the scene: the scheduler, focus, frame rate, sound and notifications. Call it
/// once, before anything that uses them.
void CreateRuntimeServices();

} // namespace Com::Brenmoor::Talvane
