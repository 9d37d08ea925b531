#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class TinyItemDisplay;
struct ConsumableDefinition;

/// What a crate holds: the certain contents under one header, and the possible ones under another, which is hidden
/// when there are none. The rows stand in a layout that orders them as their objects are ordered.
class RewardsListDisplay : public Component {
public:
    /// The original row, under the same parent as the two headers.
    Ref<TinyItemDisplay> rowTemplate;
    Ref<SceneObject> containHeader;
    Ref<SceneObject> possibleHeader;

    const std::vector<Ref<TinyItemDisplay>>& Rows() const { return current; }

    void Load(const ConsumableDefinition& consumable);
    void Clear();

private:
    /// Each new row goes directly after its header, so a group reads in the reverse of the order it was given in.
    void AddAfter(SceneObject& header, const std::string& itemId, int count);

    std::vector<Ref<TinyItemDisplay>> current;
};

} // namespace Com::Brenmoor::Talvane
