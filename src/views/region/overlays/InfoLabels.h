/*
 * Declares the plates that name fleets and buildings on the overlay canvas. InfoLabel joins the
 * placing from InfoOverlay with the IOverlayItem interface and holds what both kinds share; each
 * kind adds its own parts and fills them in Refresh.
 */
#pragma once

#include "ui/controls/ProgressBars.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/region/overlays/IOverlayItem.h"
#include "views/region/overlays/InfoOverlay.h"

namespace Com::Brenmoor::Talvane::Regions {

/// The name plate that hangs under an entity. Its layout makes it as wide as its texts.
class InfoLabel : public InfoOverlay, public IOverlayItem {
public:
    // Both bases declare this function, and the one override serves both. The call has to name
    // InfoOverlay, or it would call itself without end.
    Vector2 OverlayPosition() const override { return InfoOverlay::OverlayPosition(); }
    void SetOverlayPosition(Vector2 position) override { InfoOverlay::SetOverlayPosition(position); }
    Vector3 WorldPosition() const override;
    void SetVisible(bool isVisible) override { Object().SetActive(isVisible); }
    void Set(RegionEntityVisual& visual) override;

    Ref<RegionEntityVisual> EntityVisual;

    Ref<BaseTextDisplay> nameLabel;
    Ref<CorporationFactionIcon> corpIcon;

protected:
    // For the Refresh of each kind, once EntityVisual is set.
    void RefreshEmblem() const;
};

class FleetInfoLabel final : public InfoLabel {
public:
    // Also the place where a changed strength is noticed and the plate refreshed, whether it is
    // being shown or hidden.
    void SetVisible(bool isVisible) override;
    void Refresh() override;

    Ref<SceneObject> bountyIcon;

private:
    /// The one that is shown.
    int strength = -1;
};

class BuildingInfoLabel final : public InfoLabel {
public:
    void Refresh() override;

    Ref<BaseTextDisplay> corpLabel;
    Ref<ProgressBarUI> shield;
};

} // namespace Com::Brenmoor::Talvane::Regions
