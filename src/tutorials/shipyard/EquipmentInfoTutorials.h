/*
 * Declares two tutorials that play by themselves, one that frames three parts of a window and one
 * that only speaks.
 */
#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

/// How a subsystem takes an effect from a donor.
class SubsystemMerge_Tutorial final : public TutorialBehaviour {
public:
    // Three pairs, each a part to frame and the place for its message. `OnBegin` dereferences all
    // six, so they have to be assigned.
    Ref<TutorialInterestLocation> targetLocation;
    Ref<TutorialInterestLocation> targetMessageLocation;
    Ref<TutorialInterestLocation> donorLocation;
    Ref<TutorialInterestLocation> donorMessageLocation;
    Ref<TutorialInterestLocation> statsLocation;
    Ref<TutorialInterestLocation> statsMessageLocation;

    SubsystemMerge_Tutorial() { autoPlay = true; }
    std::string_view ID() const override { return "SubsystemMerge"; }

protected:
    bool CanView() override;
    void OnBegin() override;
};

/// What weapons and fittings are.
class Hardpoint_InfoTutorial final : public TutorialBehaviour {
public:
    // Needs no fields, since its one conversation points at nothing.
    Hardpoint_InfoTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "HardpointInfo"; }

protected:
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
