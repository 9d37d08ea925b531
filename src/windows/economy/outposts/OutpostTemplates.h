#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {
class DonatePanelList;
class OutpostListItem;
class ProjectView;
class ResourceDonatePanel;
} // namespace Com::Brenmoor::Talvane::Windows::Corporations

namespace Com::Brenmoor::Talvane::Windows {

/// An outpost's row, for the corporation's Buildings page.
Kit::Node OutpostRowTemplate(Corporations::OutpostListItem& row);
/// A project's panel, for the corporation's Projects page.
Kit::Node ProjectPanelTemplate(Corporations::ProjectView& view);
/// An item of a donation with its amount, and a list of them.
Kit::Node DonateRowTemplate(Corporations::ResourceDonatePanel& row);
Kit::Node DonatePanelListTemplate(Ref<Corporations::DonatePanelList>& list);

void RegisterOutpostWindows();

} // namespace Com::Brenmoor::Talvane::Windows
