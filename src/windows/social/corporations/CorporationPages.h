#pragma once

#include "client/GameEventBehaviour.h"
#include "model/battles/BattleReplayInfo.h"
#include "ui/lists/TemplateList.h"

namespace Com::Brenmoor::Talvane::Windows {

class OutpostListItem;
class ProjectView;
class ReplayLeadeboardItem;

/// The Feed page. Its rows are the personal feed's, which are not part of this client yet, so it only marks the
/// corporation's news as seen.
class CorporationFeedView : public Component {
protected:
    void OnEnable() override;
};

/// The Battles page: the corporation's recent battles, each with its replay.
class CorporationBattleView : public GameEventBehaviour {
public:
    /// The rows fade in one after another, this much apart.
    static constexpr float FadeStep = 0.05F;
    static constexpr float FadeStart = 0.1F;

    Ref<SceneObject> loader;
    Ref<TemplateList<ReplayLeadeboardItem>> LeaderboardList;

    void Reload();
    void Clear(int keepPooled);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnGetResponse(const std::vector<Shared<BattleReplayInfo>>& replayList);
    void OnSelectReplay(const BattleReplayInfo& replayInfo);
};

/// The Buildings page: the corporation's outposts, each with what is built under it.
class CorporationOutpostsView : public GameEventBehaviour {
public:
    Ref<TemplateList<OutpostListItem>> OutpostList;
    /// Says that there is no outpost yet.
    Ref<SceneObject> emptyNotice;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCorporationUpdate() override;
};

/// The Projects page: the corporation's first two projects.
class CorporationProjectsView : public GameEventBehaviour {
public:
    Ref<ProjectView> projectA;
    Ref<ProjectView> projectB;

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Windows
