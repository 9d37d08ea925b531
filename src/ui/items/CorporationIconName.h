/*
 * Hands one corporation id to both displays, which must be set beforehand. The name changes at
 * once, while the emblem may still wait for its design.
 */
#pragma once

#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"

namespace Com::Brenmoor::Talvane {

/// A corporation's emblem and name together.
class CorporationIconName : public Component {
public:
    Ref<CorporationFactionIcon> iconDisplay;
    Ref<AllianceNameDisplay> nameDisplay;

    void Set(const std::optional<std::string>& corporationId) {
        iconDisplay->Set(corporationId);
        nameDisplay->Set(corporationId);
    }
};

} // namespace Com::Brenmoor::Talvane
