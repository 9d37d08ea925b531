#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class OutpostListItem;
class ProjectView;

/// An outpost's row, for the corporation's Buildings page.
Kit::Node OutpostRowTemplate(OutpostListItem& row);
/// A project's panel, for the corporation's Projects page.
Kit::Node ProjectPanelTemplate(ProjectView& view);

void RegisterOutpostWindows();

} // namespace Com::Brenmoor::Talvane::Windows
