#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Makes a tap on the `ItemDisplay` beside it open the item's popup.
class ItemInfoButton final : public Component {
public:
    /// Whether the popup may offer actions on the item.
    bool showInteraction = true;

    /// Does nothing without an id.
    void Open(const std::optional<std::string>& itemId);

private:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
