#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class OutpostListItem;

/// An outpost's row, for the corporation's Buildings page.
Kit::Node OutpostRowTemplate(OutpostListItem& row);

void RegisterOutpostWindows();

} // namespace Com::Brenmoor::Talvane::Windows
