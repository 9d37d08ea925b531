#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Has the unused assets unloaded when its object is destroyed.
class AssetDisposer : public Component {
protected:
    void OnDestroy() override;
};

} // namespace Com::Brenmoor::Talvane
