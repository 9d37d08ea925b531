#pragma once

#include "base/Vectors.h"
#include "net/messaging/MessageFwd.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// Several positions travel as one flat list, [x0, y0, x1, y1, ...].
MessageList ToMessageList(const std::vector<Vector2>& positions);

/// Reads a flat list of positions; one that ends in the middle of a pair is an error.
std::vector<Vector2> AsVector2List(const MessageList& list);

} // namespace Com::Brenmoor::Talvane
