#pragma once

#include "base/Shared.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class ItemInfoArea;

/// Any item without a popup of its own. For credits and the three main resources it offers a way to get more.
class ItemInfoPopup : public Window {
public:
    Ref<ItemInfoArea> info;
    Ref<GenericButton> getMoreButton;

    void Set(const Shared<ItemDefinition>& shownItem);

protected:
    void OnEnable() override;

private:
    void GetMoreButton_OnClick();

    Shared<ItemDefinition> item;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
