/*
 * Tints the four corner sprites and moves them onto the box that Place returns for the entity,
 * once per late update.
 */
#include "views/entities/EntityVisualSelectionAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

void EntityVisualSelectionAttachment::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& corner : {TLSprite, TRSprite, BLSprite, BRSprite}) {
        corner->SetTint(color);
    }
}

void EntityVisualSelectionAttachment::OnLateUpdate() {
    const std::optional<Rect> box = Place();
    // Without a box the corners stay where they were.
    if (!box) {
        return;
    }
    // Only x and y come from the box; each corner keeps its own depth.
    const auto put = [](SceneObject& corner, float x, float y) { corner.SetPosition({x, y, corner.Position().z}); };
    put(TLSprite->Object(), box->min.x, box->max.y);
    put(TRSprite->Object(), box->max.x, box->max.y);
    put(BLSprite->Object(), box->min.x, box->min.y);
    put(BRSprite->Object(), box->max.x, box->min.y);
}

} // namespace Com::Brenmoor::Talvane::Battles
