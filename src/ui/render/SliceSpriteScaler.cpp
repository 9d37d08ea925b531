/*
 * Sets the sprite's width to the signed x distance between the anchors plus the offset, keeping
 * its height.
 */
#include "ui/render/SliceSpriteScaler.h"

#include "engine/render/SpriteRenderer.h"

namespace Com::Brenmoor::Talvane {

void SliceSpriteScaler::OnUpdate() {
    const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>();
    sprite->SetSize({offset + rightAnchor->Position().x - leftAnchor->Position().x, sprite->Size().y});
}

} // namespace Com::Brenmoor::Talvane
