#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

/// A small codex with one or two entries in every table, and with none of the optional settings.
MessageDictionary SampleCodexMessage();

/// A station that fits that codex. It has no jobs and no corporation. Fleet 0 holds ships 7 (fully fitted) and 8,
/// fleet 1 is empty, and ship 9 is in the hangar.
MessageDictionary SampleStationMessage();

} // namespace Com::Brenmoor::Talvane
