#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class DonatePanelList;
class OutpostListItem;
class ProjectView;
class ResourceDonatePanel;

/// An outpost's row, for the corporation's Buildings page.
Kit::Node OutpostRowTemplate(OutpostListItem& row);
/// A project's panel, for the corporation's Projects page.
Kit::Node ProjectPanelTemplate(ProjectView& view);
/// An item of a donation with its amount, and a list of them.
Kit::Node DonateRowTemplate(ResourceDonatePanel& row);
Kit::Node DonatePanelListTemplate(Ref<DonatePanelList>& list);

void RegisterOutpostWindows();

} // namespace Com::Brenmoor::Talvane::Windows
