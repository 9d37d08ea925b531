#pragma once

#include "model/codex/Requirements.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane::Windows {

/// Names the research and the station module that something needs before it can be built.
class RequirementsPopup final : public GameEventWindow {
public:
    Ref<BaseTextDisplay> researchItem;
    Ref<BaseTextDisplay> moduleText;

    void Set(const Requirements& requirements);
};

} // namespace Com::Brenmoor::Talvane::Windows
