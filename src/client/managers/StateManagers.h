#pragma once

namespace Com::Brenmoor::Talvane {

/// Puts the managers of the game's state into the scene, after the runtime's services. Their static fields are for
/// everyone to read, and for the manager alone to write.
void CreateStateManagers();

} // namespace Com::Brenmoor::Talvane
