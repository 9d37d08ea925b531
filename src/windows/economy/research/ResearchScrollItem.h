#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ItemDisplay;
class ProgressBar;
class TimerCollectDisplay;
struct ResearchDefinition;
struct ResearchItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Researchs {

/// One research line: its part item, how many parts its next level still wants, and the button that starts it. While
/// the line is being researched it shows the job's timer instead.
class ResearchScrollItem : public GameEventBehaviour {
public:
    Event<const Shared<ResearchDefinition>&, const ResearchItemDefinition&> OnClick;

    Ref<ItemDisplay> item;
    Ref<BaseTextDisplay> levelText;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> progressText;
    Ref<BaseTextDisplay> percentText;
    Ref<ProgressBar> progressBar;
    Ref<GenericButton> researchButton;
    Ref<TimerCollectDisplay> timerCollect;
    Ref<SceneObject> maxedContainer;
    Ref<SceneObject> readyContainer;
    Ref<SceneObject> busyContainer;

    const Shared<ResearchDefinition>& Definition() const { return definition; }
    void Set(Shared<ResearchDefinition> line);
    void Refresh();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void ShowOnly(const Ref<SceneObject>& container);
    void ResearchButton_OnClick();
    void TimerCollect_OnClickCollect();

    Shared<ResearchDefinition> definition;
};

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
