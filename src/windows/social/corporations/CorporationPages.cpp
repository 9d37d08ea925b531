/*
 * Fills four of the corporation window's pages: feed, battles, outposts and projects. The outposts
 * and projects pages draw from the corporation they hold, both when enabled and at each update.
 * The feed page copies the manager's feed when enabled and then adds entries as they arrive, while
 * the battles page asks the server and builds its rows from the reply.
 */
#include "windows/social/corporations/CorporationPages.h"

#include "client/ClientManager.h"
#include "client/managers/FeedManager.h"
#include "client/managers/NotificationFlags.h"
#include "model/corporations/Corporation.h"
#include "model/social/FeedItem.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/economy/outposts/ProjectView.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {

// Has to run before the first OnEnable, which clears and fills this list.
void CorporationFeedView::OnCreate() {
    FeedList = UITemplateList(feedItemTemplate);
}

void CorporationFeedView::OnEnable() {
    WhileEnabled(FeedManager::OnNewCorporationFeedItem, &CorporationFeedView::Add);
    // Starting over picks up what arrived while the page was hidden and avoids doubled rows. Add
    // puts each item above the one before, so the feed has to be read oldest first for the newest
    // to end on top.
    Clear();
    for (const Shared<FeedItem>& item : FeedManager::GetCorporationFeed()) {
        Add(item);
    }
    NotificationFlags::FeedCorporationFlag.SetSeen();
}

void CorporationFeedView::Add(const Shared<FeedItem>& feedItem) {
    const Ref<Mail::PersonalFeedItem> row = FeedList.Add();
    row->Set(*feedItem);
    row->Object().SetActive(true);
    // The newest entry goes first.
    row->Object().SetSiblingIndex(feedItemTemplate->Object().SiblingIndex() + 1);
    emptyNotice->SetActive(false);
}

// Turns the notice on and leaves it to Add to turn it off, so an empty feed needs no check.
void CorporationFeedView::Clear() {
    FeedList.Clear();
    emptyNotice->SetActive(true);
}

void CorporationBattleView::OnEnable() {
    GameEventBehaviour::OnEnable();
    BehaviourExtensions::SendAlignEventUpwards(this);
    Reload();
}

void CorporationBattleView::OnDisable() {
    GameEventBehaviour::OnDisable();
    Clear(0);
}

void CorporationBattleView::OnUpdate() {
    loader->SetActive(LeaderboardList->Count() == 0);
}

// Without a corporation id nothing is requested and the list stays as it is.
void CorporationBattleView::Reload() {
    if (const auto id = CorporationManager::CorporationId()) {
        ClientManager::GetRecentCorporationReplays(*id, IfEnabled(this, &CorporationBattleView::OnGetResponse));
    }
}

// Sets how many rows the pool may hold, then clears. A reply passes 10, to reuse rows for the list
// that follows; OnDisable passes 0, which asks the list to keep none.
void CorporationBattleView::Clear(int keepPooled) {
    LeaderboardList->maxPooled = keepPooled;
    LeaderboardList->Clear(keepPooled > 0);
}

void CorporationBattleView::OnGetResponse(const std::vector<Shared<BattleReplayInfo>>& replayList) {
    Clear(10);
    for (const Shared<BattleReplayInfo>& replay : replayList) {
        if (!replay) {
            continue;
        }
        const Ref<ReplayLeadeboardItem> row = LeaderboardList->Create();
        // A pooled row still holds this page's handler from its last showing.
        row->OnSelected.RemoveAll(this);
        row->OnSelected.Add(this, &CorporationBattleView::OnSelectReplay);
        row->Set(*replay);
        if (const auto fade = row->Get<FadeInCanvasGroup>()) {
            // Read before the row is added, so the delay grows down the list: a count of 0 gives
            // 0.15, a count of 3 gives 0.3.
            fade->Delay = static_cast<float>(LeaderboardList->Count() + 1) * FadeStep + FadeStart;
        }
        LeaderboardList->Add(row);
    }
}

void CorporationBattleView::OnSelectReplay(const BattleReplayInfo& replayInfo) {
    GameWindowController::LoadBatleReplay(replayInfo);
}

void CorporationOutpostsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnCorporationUpdate();
}

void CorporationOutpostsView::OnDisable() {
    GameEventBehaviour::OnDisable();
    OutpostList->Clear(false);
}

void CorporationOutpostsView::OnCorporationUpdate() {
    GameEventBehaviour::OnCorporationUpdate();
    OutpostList->Clear(false);
    emptyNotice->SetActive(!corporation || corporation->OutpostCount() == 0);
    if (!corporation) {
        return;
    }
    // Only parent buildings get a row, and their children are handed to that row. An outpost with
    // three buildings under it makes one row, not four.
    for (const RegionBuilding& building : corporation->buildings) {
        if (building.IsParent()) {
            const Ref<OutpostListItem> row = OutpostList->Create();
            row->Set(building, corporation->GetRegionChildBuildings(building._id));
            OutpostList->Add(row);
        }
    }
}

void CorporationProjectsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnCorporationUpdate();
}

// Null tells a project view that its place is empty: with one project, projectA gets it and
// projectB gets null. The pointers lead into the corporation's own vector, so they hold only until
// that vector changes. Marking the flag here, not in OnEnable, also covers updates that arrive
// while the page is open.
void CorporationProjectsView::OnCorporationUpdate() {
    GameEventBehaviour::OnCorporationUpdate();
    if (!corporation) {
        return;
    }
    const std::vector<CorporationProject>& projects = corporation->projects;
    projectA->Set(!projects.empty() ? &projects[0] : nullptr);
    projectB->Set(projects.size() > 1 ? &projects[1] : nullptr);
    NotificationFlags::CorporationProjectFlag.SetSeen();
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
