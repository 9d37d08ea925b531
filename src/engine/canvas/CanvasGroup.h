#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {

/// Fades the part of a canvas from its object down, or takes the pointer away from it. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Whether the controls in it answer to the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Without this the pointer passes through to whatever lies behind.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

} // namespace Com::Brenmoor
