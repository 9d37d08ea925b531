#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/lists/UITemplateList.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// The stored battles that can be watched: the largest of late, or the latest of one kind.
class BattleReplayLeaderboardView : public GameEventBehaviour {
public:
    Ref<SceneObject> loading;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> subtitleText;
    Ref<ReplayLeadeboardItem> rowTemplate;
    Ref<GenericButton> topButton;
    Ref<GenericButton> pvpSoloButton;
    Ref<GenericButton> pvpGroupButton;
    Ref<GenericButton> outpostButton;
    Ref<GenericButton> raidBossButton;

    /// None lists the largest battles.
    const std::optional<std::string>& BattleType() const { return battleType; }
    bool IsLoading() const { return isLoading; }
    const std::vector<Ref<ReplayLeadeboardItem>>& Rows() const { return rows.All(); }

    /// Lists that kind of battle, unless a list is on its way.
    void ShowKind(const std::optional<std::string>& kind);
    void Reload();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ShowReplays(const std::vector<Shared<BattleReplayInfo>>& replays);
    static void Row_OnSelected(const BattleReplayInfo& replay);

    std::optional<std::string> battleType;
    bool isLoading = false;
    UITemplateList<ReplayLeadeboardItem> rows;
};

} // namespace Com::Brenmoor::Talvane::Windows
