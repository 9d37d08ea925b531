#pragma once

#include "ui/input/InputElement.h"

namespace Com::Brenmoor::Talvane::Regions {

/// A panel that closes itself on its button.
class FleetInfoPanel final : public Component {
public:
    Ref<InputElement> closeButton;

protected:
    void OnEnable() override { WhileEnabled(closeButton->OnClick, &FleetInfoPanel::Close); }

private:
    void Close() { Object().SetActive(false); }
};

} // namespace Com::Brenmoor::Talvane::Regions
