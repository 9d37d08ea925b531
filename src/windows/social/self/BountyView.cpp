/*
 * Shows the hunts held by BountyManager as a list of rows and sends a fleet to the one the player
 * accepts. Enabling the view, or an update from the manager, rebuilds all rows: the hunts are
 * sorted by level, the old rows removed, and new ones filled, faded in and subscribed to. An
 * accepted row raises OnAccept, and the view answers by opening the fleet choice for that hunt.
 */
#include "windows/social/self/BountyView.h"

#include "base/Format.h"
#include "client/managers/BountyManager.h"
#include "model/codex/InstantHuntDefinition.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/FleetDispatchSettings.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

constexpr float FadeSeconds = 0.5F;
constexpr float FadeDelay = 0.1F;
constexpr float FadeDelayPerRow = 0.03F;

} // namespace

void BountyListItem::Set(const Shared<InstantHuntDefinition>& hunt) {
    definition = hunt;
    titleLabel->SetText(hunt->Name());
    descriptionLabel->SetText(hunt->Description());
    // Doubled braces come out as single ones, so level 5 gives "{T:Missions_HuntLevel|level:5}", a
    // translation key with its argument.
    levelLabel->SetText(Format("{{T:Missions_HuntLevel|level:{0}}}", hunt->level));
    // The reward list is made on first use, when rewardTemplate has been bound, and is kept for
    // later calls.
    if (!rewards) {
        rewards.emplace(rewardTemplate);
    }
    rewards->Set(hunt->battle.rewards);
}

void BountyListItem::OnEnable() {
    WhileEnabled(acceptButton->OnClick, [this] {
        if (definition) {
            OnAccept(*this);
        }
    });
}

void BountyListItem::OnDisable() {
    if (rewards) {
        rewards->Clear();
    }
}

void BountyView::OnListBountys(std::vector<Shared<InstantHuntDefinition>>& hunts) {
    // This sorts the caller's own vector, so Rebuild also reorders the manager's list. Hunts of
    // equal level keep their order.
    std::ranges::stable_sort(hunts, {}, [](const Shared<InstantHuntDefinition>& hunt) { return hunt->level; });
    RemoveRows();
    for (const Shared<InstantHuntDefinition>& hunt : hunts) {
        const Ref<BountyListItem> row = List().Add();
        row->Set(hunt);
        // The row is already in the list when it is counted, so the first waits 0.1 + 0.03 = 0.13
        // seconds, the second 0.16, and the rows appear one after another.
        row->Get<FadeInCanvasGroup>()->FadeIn(FadeSeconds,
                                              FadeDelay + FadeDelayPerRow * static_cast<float>(List().Count()));
        row->Object().SetActive(true);
        row->OnAccept.Add(this, &BountyView::Row_OnAccept);
    }
    // The parents are searched only while no scrolling area is known; one that was assigned or
    // found earlier is kept.
    if (!scrollingArea) {
        scrollingArea = GetInParents<ScrollingArea>();
    }
    if (scrollingArea) {
        scrollingArea->AlignContent();
        scrollingArea->ScrollToPositionMulti(0, 0, false);
    }
    RefreshContainers();
}

void BountyView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(BountyManager::OnUpdate, &BountyView::Rebuild);
    Rebuild();
}

void BountyView::OnDisable() {
    RemoveRows();
}

UITemplateList<BountyListItem>& BountyView::List() {
    if (!rows) {
        rows.emplace(rowTemplate);
    }
    return *rows;
}

void BountyView::Rebuild() {
    OnListBountys(BountyManager::CurrentBountys);
}

void BountyView::RemoveRows() {
    for (const Ref<BountyListItem>& row : List().All()) {
        // A row may already be gone when the list is emptied, so each is checked before its
        // handler is taken off.
        if (row) {
            row->OnAccept.Remove(this, &BountyView::Row_OnAccept);
        }
    }
    List().Clear();
}

void BountyView::RefreshContainers() {
    const bool hasRows = List().Count() > 0;
    noBountysObject->SetActive(!hasRows);
    listObject->SetActive(hasRows);
    loadingObject->SetActive(false);
}

void BountyView::Row_OnAccept(BountyListItem& row) {
    // The callback captures nothing, so it needs neither the row nor the view, whose rows may have
    // been rebuilt while the player chose a fleet.
    GameWindowController::DispatchFleet(FleetDispatchSettings::From(*row.Definition()),
                                        [](const FleetDispatchSettings& settings, int fleetId) {
                                            SoundManager::PlayVoice_StartingHunt();
                                            Maps::FleetDispatchFlow::DispatchToBattle(settings, fleetId);
                                            WindowController::CloseAll();
                                        });
}

} // namespace Com::Brenmoor::Talvane::Windows
