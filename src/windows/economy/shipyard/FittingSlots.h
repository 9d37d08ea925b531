#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"
#include "model/ships/ShipRigging.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {
class InputElement;
class ItemDisplay;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

/// One weapon or fitting slot of the fitting editor: what the ship had there, and what the player has put there now.
class HardpointDisplay : public Component {
public:
    std::optional<std::string> oldItem;
    std::optional<std::string> newItem;
    Ref<InputElement> clearButton;
    Ref<ItemDisplay> item;
    /// Lit while something that fits is dragged.
    Ref<Picture> highlight;

    Event<HardpointDisplay&> OnClickClear;

    bool Covers(Vector2 point) const;

protected:
    void OnEnable() override;
};

/// The rigging slot, or one power-cell slot. A hull without the slot shows it locked.
class RiggingDisplay : public Component {
public:
    std::optional<ShipRigging> oldItem;
    std::optional<ShipRigging> newItem;
    Ref<ItemDisplay> item;
    Ref<Picture> highlight;
    Ref<InputElement> clearButton;
    Ref<SceneObject> lockedContainer;

    Event<RiggingDisplay&> OnClickClear;

    /// Shows the new one with its durability, or nothing once it is worn out.
    void Refresh();
    bool IsChanged() const;
    /// Whether a copy of `_id` is newly put here: a fresh copy of the same item counts, the fitted one does not.
    bool IsUsingAndNew(const std::string& _id) const;
    bool IsLocked() const;
    bool Covers(Vector2 point) const;

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
