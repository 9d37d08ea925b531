#pragma once

#include "client/GameEventBehaviour.h"
#include "client/managers/RoadmapManager.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::News {

/// One entry of the developers' roadmap, with its state in its colour.
class RoadmapListItem : public Component {
public:
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> dateText;
    Ref<BaseTextDisplay> statusText;
    Ref<BaseTextDisplay> reasonText;

    void Set(const RoadmapManager::RoadmapEntry& entry);
    /// Places the state just after the title and fits the card to the texts.
    void Resize();

    /// The rich text of a state; an unknown one is grey.
    static std::string StatusOf(const std::string& state);
};

class RoadmapItemScrollArea : public TemplateList<RoadmapListItem> {};

/// The roadmap, which counts as seen once it is shown.
class RoadmapView : public GameEventBehaviour {
public:
    Ref<SceneObject> loading;
    Ref<RoadmapItemScrollArea> scrollArea;

    void Load();
    void Load(const std::vector<RoadmapManager::RoadmapEntry>& entries);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::News
