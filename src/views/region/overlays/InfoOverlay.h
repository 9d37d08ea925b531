#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionEntityVisual;

/// A square on a canvas that is laid over an entity, with what is told about the entity arranged around it.
class InfoOverlay : public Component {
public:
    virtual Vector2 OverlayPosition() const { return area->AnchoredPosition(); }
    virtual void SetOverlayPosition(Vector2 position) { area->SetAnchoredPosition(position); }
    virtual void SetSize(float size) { area->SetSize(Vector2(size)); }
    virtual void Set(RegionEntityVisual& visual) = 0;

protected:
    void OnAttached() override { area = Object().GetOrAdd<UiRect>(); }

private:
    Ref<UiRect> area;
};

/// A fleet's owner and strength, as label text. Whichever of the two it lacks is left out.
std::string FleetTitle(const RegionEntityVisual& visual);
/// What a structure is called, and its level if it has one.
std::string BuildingTitle(const RegionEntityVisual& visual);

} // namespace Com::Brenmoor::Talvane::Regions
