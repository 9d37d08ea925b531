#pragma once

#include "client/GameEventBehaviour.h"
#include "model/battles/BattleReplayInfo.h"
#include "ui/lists/TemplateList.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
struct FeedItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class ReplayLeadeboardItem;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Windows::Mail {
class PersonalFeedItem;
} // namespace Com::Brenmoor::Talvane::Windows::Mail

namespace Com::Brenmoor::Talvane::Windows::Corporations {

class OutpostListItem;
class ProjectView;

/// The Feed page: the corporation's news, newest first, including what arrives while it is shown. Its rows are the
/// personal feed's.
class CorporationFeedView : public Component {
public:
    Ref<Mail::PersonalFeedItem> feedItemTemplate;
    /// Says that there is no news yet.
    Ref<SceneObject> emptyNotice;
    UITemplateList<Mail::PersonalFeedItem> FeedList;

    /// At the top.
    void Add(const Shared<FeedItem>& feedItem);
    void Clear();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }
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

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
