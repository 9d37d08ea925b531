#pragma once

#include "base/Shared.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class ItemInfoArea;

/// A subsystem kit, which the player can turn into a subsystem of its class and quality.
class SubsystemItemInfoPopup : public Window {
public:
    Ref<ItemInfoArea> info;
    Ref<GenericButton> CraftButton;

    void Set(const Shared<ItemDefinition>& shownItem);

protected:
    void OnEnable() override;

private:
    void CraftButton_OnClick();

    Shared<ItemDefinition> item;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
