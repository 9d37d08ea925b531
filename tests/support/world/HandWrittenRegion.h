#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

/// Region records written out by hand, with a different value in every field.
namespace HandWrittenRegion {

/// An entity with every component.
MessageList Entity();
/// A totem with every component.
MessageList Totem();
MessageDictionary Overview();

} // namespace HandWrittenRegion

} // namespace Com::Brenmoor::Talvane
