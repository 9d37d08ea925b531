#pragma once

#include "ui/controls/ProgressBars.h"
#include "ui/input/InputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/region/overlays/InfoOverlay.h"

namespace Com::Brenmoor::Talvane::Regions {

/// A reticle on the selected entity, and beside it a card with the button that the view turns into an order.
class SelectionDisplay : public InfoOverlay {
public:
    void SetSize(float size) override;

    Ref<UiRect> reticle;
    Ref<BaseTextDisplay> infoLabel;
    /// None on a display that offers nothing to do.
    Ref<InputElement> attackButton;
};

class GenericEntityInfoOverlay final : public SelectionDisplay {
public:
    void Set(RegionEntityVisual& visual) override;
};

class ResourceEntityInfoOverlay final : public SelectionDisplay {
public:
    void Set(RegionEntityVisual& visual) override;
};

class SalvageEntityInfoOverlay final : public SelectionDisplay {
public:
    void Set(RegionEntityVisual& visual) override;
};

/// Follows the entity's shield frame by frame. The button reads as a bombardment until the shield is down.
class ShieldedDisplay : public SelectionDisplay {
public:
    Ref<ProgressBarUI> shieldBar;
    Ref<BaseTextDisplay> shieldAmount;
    /// These flicker while the shield is overcharged.
    std::vector<Ref<Picture>> electric;

protected:
    void Follow(RegionEntityVisual& visual, const std::string& title);
    void OnUpdate() override;

private:
    Ref<RegionEntityVisual> regionEntity;
};

class ShieldInfoOverlay final : public ShieldedDisplay {
public:
    void Set(RegionEntityVisual& visual) override;
};

class BuildingInfoOverlay final : public ShieldedDisplay {
public:
    void Set(RegionEntityVisual& visual) override;

    Ref<AllianceNameDisplay> corpLabel;
};

} // namespace Com::Brenmoor::Talvane::Regions
