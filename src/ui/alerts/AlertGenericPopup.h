#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Shows the server's alerts in the message popup whenever the player is free. An alert counts as seen only once one of
/// its buttons has been pressed.
class AlertGenericPopup : public Component {
public:
    static bool CanViewAlert();

protected:
    void OnLateUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
