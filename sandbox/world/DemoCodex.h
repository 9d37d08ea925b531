#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane::Sandbox {

/// The codex of the demo world, as the station server sends it. Names are translation tags wherever the language
/// packs have one. An item's icon is the id of its family, and so is a hull's.
MessageDictionary DemoCodexMessage();

/// The bounty hunts that every player is offered.
MessageList DemoHuntsMessage();

} // namespace Com::Brenmoor::Talvane::Sandbox
