#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

/// A camera tour of the first region's map.
class RegionMapTutorial final : public TutorialBehaviour {
public:
    std::string_view ID() const override { return "RegionMapTutorial"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
