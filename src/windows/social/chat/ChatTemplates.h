#pragma once

namespace Com::Brenmoor {
class SceneObject;
}

namespace Com::Brenmoor::Talvane::Windows::Chat {

/// Starts following the chat, and adds its drawer to the home screen's panels. Call it before the first connection.
void CreateChat(SceneObject& hud);

} // namespace Com::Brenmoor::Talvane::Windows::Chat
