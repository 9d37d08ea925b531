#pragma once

#include "model/economy/StoreGroup.h"
#include "ui/lists/TemplateList.h"
#include "windows/economy/store/StoreItemPanel.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;

namespace Windows::Store {

/// A column of offers.
class StoreItemScrollArea : public TemplateList<StoreItemPanel> {};

/// One category of a store under its title, its offers in two columns, left first.
class StoreItemGroupPanel : public Component {
public:
    Ref<BaseTextDisplay> titleLabel;
    Ref<StoreItemScrollArea> scrollLeftArea;
    Ref<StoreItemScrollArea> scrollRightArea;

    /// Leaves out an offer whose cost or reward the codex does not know, as the client could neither show nor price it.
    void Load(const StoreGroup::StoreGroupCategory& category);
};

/// The categories of a store, one under another.
class StoreItemGroupPanelScrollArea : public TemplateList<StoreItemGroupPanel> {
public:
    /// Destroys the panels shown before.
    void Show(const std::vector<const StoreGroup::StoreGroupCategory*>& categories);
};

} // namespace Windows::Store

} // namespace Com::Brenmoor::Talvane
