#pragma once

#include "engine/canvas/UiRect.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/region/overlays/IOverlayItem.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionTotemVisual;

/// The label of an invasion, which counts down to its end.
class InvasionTotemOverlay final : public Component, public IOverlayItem {
public:
    Vector2 OverlayPosition() const override;
    void SetOverlayPosition(Vector2 position) override;
    Vector3 WorldPosition() const override;
    void SetVisible(bool isVisible) override { Object().SetActive(isVisible); }
    void Refresh() override;

    Ref<RegionTotemVisual> TotemVisual;
    /// The panel with the texts, which stands above the totem.
    Ref<UiRect> plate;

    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> timerLabel;

protected:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
};

} // namespace Com::Brenmoor::Talvane::Regions
