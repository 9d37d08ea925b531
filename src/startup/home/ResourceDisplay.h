#pragma once

#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Startup {

/// The player's ore and credits.
class ResourceDisplay final : public Component {
public:
    Ref<BaseTextDisplay> oreText;
    Ref<BaseTextDisplay> creditsText;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Startup
