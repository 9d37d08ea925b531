#pragma once

#include "windows/economy/inventory/InventoryGeneralView.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class SubsystemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// The station's stored subsystems, the largest class and the finest quality first, and how full the storage is.
class InventorySubsystemView : public Component, public InventoryGrid {
public:
    Ref<SubsystemDisplay> cellTemplate;
    Ref<BaseTextDisplay> storageLabel;

    const std::vector<Ref<SubsystemDisplay>>& Cells() const { return current; }

    Ref<SubsystemDisplay> Get();
    void UpdateItemArea();

private:
    std::vector<Ref<SubsystemDisplay>> current;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
