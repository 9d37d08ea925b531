#pragma once

#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A tutorial of one prompt of each kind: the advisor and the Red Sun in conversation, a cursor on `target` with its
/// message at `anchor`, then the frame over `marker`. Its last tap ends it.
class ExampleTutorial final : public TutorialBehaviour {
public:
    std::string id = "Example";
    Ref<SceneObject> target;
    Ref<SceneObject> anchor;
    Ref<TutorialInterestLocation> marker;
    /// An extra condition of this tutorial's own.
    bool mayShow = true;

    int begins = 0;
    int ends = 0;
    /// 1 for the conversation, 2 for the cursor, 3 for the frame.
    int step = 0;

    std::string_view ID() const override { return id; }

protected:
    bool CanView() override { return TutorialBehaviour::CanView() && mayShow; }
    void OnBegin() override;
    void OnEnd() override { ++ends; }
};

} // namespace Com::Brenmoor::Talvane
