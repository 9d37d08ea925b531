#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ItemDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// The head of every item's popup: the item's tile and name, what it is, and how many the station owns.
class ItemInfoArea : public Component {
public:
    Ref<ItemDisplay> item;
    Ref<BaseTextDisplay> descriptionText;
    /// Optional.
    Ref<BaseTextDisplay> ownedText;

    void Set(const Shared<ItemDefinition>& definition);
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
