#pragma once

#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Makes the camera on its object draw one of the battle's overlay layers, unless the player has hidden the overlays.
class CameraRenderToggle : public Component {
public:
    enum class RenderLayerType { BattleOverlayUI, BattleOverlayWorld };

    static inline bool battleOverlaysEnabled = true;

    static void ToggleBattleOverlays() { battleOverlaysEnabled = !battleOverlaysEnabled; }
    static void SetBattleOverlays(bool show) { battleOverlaysEnabled = show; }

    explicit CameraRenderToggle(RenderLayerType toggleLayer) : toggleLayer(toggleLayer) {}

    Layer RenderLayer() const {
        return toggleLayer == RenderLayerType::BattleOverlayUI ? Layer::BattleOverlayUI : Layer::BattleOverlayWorld;
    }

protected:
    void OnUpdate() override {
        Camera& camera = *Get<Camera>();
        const LayerMask layers = camera.Layers();
        camera.SetLayers(battleOverlaysEnabled ? layers.With(RenderLayer()) : layers.Without(RenderLayer()));
    }

private:
    RenderLayerType toggleLayer;
};

} // namespace Com::Brenmoor::Talvane::Battles
