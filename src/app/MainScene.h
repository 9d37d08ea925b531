#pragma once

namespace Com::Brenmoor::Talvane {

/// The one scene of the game. Both programs and the tests put it together through these, so all run the same client.
class MainScene {
public:
    /// All that runs without being seen: the runtime's services, the connections and the managers of the game's state.
    /// It connects to nothing by itself.
    static void CreateServices();

    /// The services, and on top of them the cameras, the views and the sign-in flow.
    static void Create();
};

} // namespace Com::Brenmoor::Talvane
