#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor::Talvane::Regions {

/// Something on the overlay canvas that follows a point of the region.
class IOverlayItem {
public:
    /// In the canvas's units, from its bottom left corner.
    virtual Vector2 OverlayPosition() const = 0;
    virtual void SetOverlayPosition(Vector2 position) = 0;
    virtual Vector3 WorldPosition() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
    virtual void Refresh() = 0;

protected:
    ~IOverlayItem() = default;
};

} // namespace Com::Brenmoor::Talvane::Regions
