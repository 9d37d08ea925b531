#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ItemDisplay;
class SpriteProgressBar;
struct AchievementDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Self {

/// One achievement: the player's progress toward its next level, that level's reward, and the button that collects it.
class StatsListItem : public Component {
public:
    Shared<AchievementDefinition> Achievement;
    Ref<BaseTextDisplay> titleText;
    /// The same figure, shown beside the bar and beside the button.
    std::vector<Ref<BaseTextDisplay>> currentValueTexts;
    Ref<BaseTextDisplay> minText;
    Ref<BaseTextDisplay> maxText;
    Ref<BaseTextDisplay> levelText;
    Ref<ItemDisplay> rewardItem;
    Ref<SpriteProgressBar> progressBar;
    Ref<SceneObject> progressObject;
    Ref<SceneObject> collectObject;
    Ref<SceneObject> maxLevelObject;
    Ref<SceneObject> prizeObject;
    Ref<GenericButton> collectButton;

    /// Only for an achievement that has levels.
    void Set(const Shared<AchievementDefinition>& achievement);
    void Reload();

    bool IsComplete() const;
    float Progress() const;

protected:
    void OnEnable() override;

private:
    void CollectButton_OnClick();
};

class StatsList : public TemplateList<StatsListItem> {};

/// Every achievement of the game, the nearest to collecting first and those finished last.
class StatsView : public GameEventBehaviour {
public:
    Ref<StatsList> statsList;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Self
