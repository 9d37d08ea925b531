#pragma once

#include "engine/render/Sprite.h"

namespace Com::Brenmoor::Talvane::MarkerSprites {

// The white shapes that mark ships and their orders.

/// One unit square.
const SpritePtr& Block();
/// A thin outline.
const SpritePtr& Circle();
/// A translucent disc with a solid rim, two units across.
const SpritePtr& Disc();
/// Points up from its pivot. Only its shaft stretches.
const SpritePtr& Arrow();
/// An arrowhead that points right. Its dark outline keeps it readable over anything.
const SpritePtr& Dart();
/// The top left corner of a frame, with the pivot in the bend.
const SpritePtr& Corner();

} // namespace Com::Brenmoor::Talvane::MarkerSprites
