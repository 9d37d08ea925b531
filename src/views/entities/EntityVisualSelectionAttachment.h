/*
 * Holds four corner sprites that share one tint, set from outside through SetColor, and that are
 * moved together in the late update, after ordinary updates.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "views/entities/OverlayCameraMatcher.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The four corners around a selected entity.
class EntityVisualSelectionAttachment : public OverlayCameraMatcher {
public:
    void SetColor(Color color);

    Ref<SpriteRenderer> TLSprite;
    Ref<SpriteRenderer> TRSprite;
    Ref<SpriteRenderer> BLSprite;
    Ref<SpriteRenderer> BRSprite;

protected:
    void OnLateUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Battles
