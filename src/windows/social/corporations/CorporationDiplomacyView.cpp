/*
 * Shows the corporation's diplomatic relations as rows in two lists and sends the player's
 * requests about them. `OnCorporationUpdate` rebuilds the rows, each with its own copy of a
 * relation, and a row then refreshes itself every second to choose its badge and buttons. A press
 * goes from the row to the page, which calls `ClientManager` and receives the answer. The page
 * remembers which relations are waiting, and rows read that back when they refresh.
 */
#include "windows/social/corporations/CorporationDiplomacyView.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "model/codex/CodexDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/station/Station.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/windows/GenericPopup.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Corporations {
namespace {

// Without a station or a corporation the player counts as a guest, so callers need no check of
// their own.
MemberRank OwnRank() {
    const auto& station = StationManager::station;
    return station && station->corporation ? station->corporation->rank : MemberRank::Guest;
}

// True before, during and after a war: a relation cooling down from war to neutral still belongs
// in the war list because of its previous state.
bool IsWar(const CorporationDiplomacy& relation) {
    return relation.CurrentState() == DiplomacyState::War || relation.previousState == DiplomacyState::War ||
           relation.nextState == DiplomacyState::War;
}

} // namespace

void DiplomacyStateDisplay::Set(const CorporationDiplomacy& item) {
    // At most one badge shows. During a change the three steady badges are off and the next state
    // picks the warm-up or the cooldown; a change towards any other state shows none.
    const bool changing = item.IsChangingState();
    const DiplomacyState current = item.CurrentState();
    warWarmup->SetActive(changing && item.nextState == DiplomacyState::War);
    if (changing && item.nextState == DiplomacyState::War) {
        warWarpupTimer->Set(item.stateTime);
    }
    peaceCooldown->SetActive(changing && item.nextState == DiplomacyState::Neutral);
    neutralDisplay->SetActive(!changing && current == DiplomacyState::Neutral);
    alliedDisplay->SetActive(!changing && current == DiplomacyState::Alliance);
    warDisplay->SetActive(!changing && current == DiplomacyState::War);
}

const char* CorporationDiplomacyItem::StateToIcon(DiplomacyState current, DiplomacyState state) {
    // An alliance in force outranks what either side's own stance says, so both sides get the same
    // icon. Outside one, a stance of alliance or peace is only a wish and gets a requesting icon.
    if (current == DiplomacyState::Alliance) {
        return "DiplomacySmallAlliance";
    }
    switch (state) {
    case DiplomacyState::Alliance:
        return "DiplomacySmallRequestingAlliance";
    case DiplomacyState::War:
        return "DiplomacySmallWar";
    case DiplomacyState::Peace:
        return "DiplomacySmallRequestingPeace";
    default:
        return "DiplomacySmallNeutral";
    }
}

void CorporationDiplomacyItem::Set(const CorporationDiplomacy& relation) {
    // Stored first, as `Refresh` works from this copy alone. Names and stance icons are set only
    // here and do not change with the ticks.
    item = relation;
    firstSideName->Set(relation.sides[0].corporation_id);
    secondSideName->Set(relation.sides[1].corporation_id);
    const DiplomacyState current = relation.CurrentState();
    SpriteExtensions::SwapSprite(firstSideStance, SpriteExtensions::CorpSpritesCollection,
                                 StateToIcon(current, relation.sides[0].state));
    SpriteExtensions::SwapSprite(secondSideStance, SpriteExtensions::CorpSpritesCollection,
                                 StateToIcon(current, relation.sides[1].state));
    Refresh();
}

void CorporationDiplomacyItem::OnEnable() {
    // Badge, buttons and war statistics are worked out again from the stored copy on each tick,
    // without waiting for a corporation update.
    WhileEnabled(CoroutineSurrigate::TickEverySecond, &CorporationDiplomacyItem::Refresh);
    WhileEnabled(requestButton->OnClick, [this] {
        // Looked up at the moment of the press, since `Refresh` keeps replacing the actions.
        // Calling an empty `std::function` would throw.
        if (RequestButtonAction) {
            RequestButtonAction();
        }
    });
    WhileEnabled(responseAcceptButton->OnClick, [this] {
        if (ResponseAcceptButtonAction) {
            ResponseAcceptButtonAction();
        }
    });
    WhileEnabled(responseRejectButton->OnClick, [this] {
        if (ResponseRejectButtonAction) {
            ResponseRejectButtonAction();
        }
    });
}

void CorporationDiplomacyItem::Offer(Action& action, DiplomacyRequest request) {
    // The request is captured by value because the action outlives this call. The relation itself
    // is read only when `Send` runs.
    action = [this, request] { Send(request); };
}

void CorporationDiplomacyItem::Refresh() {
    const auto& corporation = CorporationManager::corporation;
    // A tick can come before the first `Set`, when there is no relation to show yet.
    if (!item || !corporation) {
        return;
    }
    const CorporationDiplomacy& relation = *item;
    stateDisplay->Set(relation);
    stateDisplay->Object().SetActive(true);
    const DiplomacyState current = relation.CurrentState();
    const DiplomacyState own = relation.GetSide(corporation->_id).state;
    const DiplomacyState theirs = relation.GetOtherSide(corporation->_id).state;
    // Cleared on every pass, because the containers below are shown by whether an action is set;
    // one left over from an earlier state would keep its button on screen.
    RequestButtonAction = {};
    ResponseAcceptButtonAction = {};
    ResponseRejectButtonAction = {};
    // A rank without access, or a relation in the middle of a change, leaves all three actions
    // empty, and so both containers hidden.
    if (CanAccessDiplomacy(OwnRank()) && !relation.IsChangingState()) {
        const auto request = [this](const char* label, const char* button, DiplomacyRequest sent) {
            requestLabel->SetText(label);
            requestButton->SetLabel(button);
            Offer(RequestButtonAction, sent);
        };
        const auto response = [this](const char* label, DiplomacyRequest accept, DiplomacyRequest reject) {
            responseLabel->SetText(label);
            Offer(ResponseAcceptButtonAction, accept);
            Offer(ResponseRejectButtonAction, reject);
        };
        // The order of the cases matters: the first that fits wins. If own is war and theirs is
        // peace, the player may accept or reject; if own is peace, the player can only cancel,
        // whatever the other side wants; if both are at war, peace can be requested. Two neutral
        // sides fit no case and get no buttons.
        if (current == DiplomacyState::Alliance) {
            requestLabel->SetText("{T:Diplomacy_Allied}");
            requestButton->SetLabel("{T:Diplomacy_BreakAlliance}");
            RequestButtonAction = [this] {
                if (!view) {
                    return;
                }
                // The row may be made afresh while the confirmation is open, so its answer goes to the page.
                CorporationDiplomacyView* page = view.Get();
                // Both ids are copied out now, because the callbacks below may run after this row
                // and its relation are gone.
                const std::string relationId = item->_id;
                const std::string other = item->GetOtherSide(CorporationManager::corporation->_id).corporation_id;
                // Marked before the question opens, so a second press cannot open another.
                // Confirming leads to `Send`, which marks it again without harm, as a set keeps
                // one entry; declining clears the mark.
                page->SetWaiting(relationId, true);
                GenericPopup::OpenGenericConfirm(
                    "{T:Diplomacy_BreakAllianceConfirm}",
                    IfAlive(page, [page, relationId,
                                   other] { page->Send(relationId, other, DiplomacyRequest::BreakAlliance); }),
                    IfAlive(page, [page, relationId] { page->SetWaiting(relationId, false); }));
            };
        } else if (theirs == DiplomacyState::Alliance) {
            response("{T:Diplomacy_AllianceRequested}", DiplomacyRequest::AcceptAllianceRequest,
                     DiplomacyRequest::RejectAllianceRequest);
        } else if (own == DiplomacyState::Alliance) {
            request("{T:Diplomacy_AllianceRequested}", "{T:Diplomacy_Cancel}", DiplomacyRequest::CancelAllianceRequest);
        } else if (own == DiplomacyState::Peace) {
            request("{T:Diplomacy_PeaceRequested}", "{T:Diplomacy_Cancel}", DiplomacyRequest::CancelPeaceRequest);
        } else if (own == DiplomacyState::War && theirs == DiplomacyState::Peace) {
            response("{T:Diplomacy_PeaceRequested}", DiplomacyRequest::AcceptPeaceRequest,
                     DiplomacyRequest::RejectPeaceRequest);
        } else if (own == DiplomacyState::War) {
            request("{T:Diplomacy_AtWar}", "{T:Diplomacy_RequestPeace}", DiplomacyRequest::RequestPeace);
        }
    }
    requestContainer->SetActive(static_cast<bool>(RequestButtonAction));
    responseContainer->SetActive(ResponseAcceptButtonAction && ResponseRejectButtonAction);
    // A row made while its relation is waiting starts with its buttons disabled, since the page
    // still remembers the wait.
    SetWaiting(IsWaiting());

    const bool atWar = current == DiplomacyState::War;
    // Read before the display is switched, so that the statistics load once when the war display
    // appears and not again on every tick.
    const bool wasShown = warDisplay->Object().IsActiveSelf();
    warDisplay->Object().SetActive(atWar);
    if (atWar && !wasShown) {
        warDisplay->Load(relation.stateId, relation.sides[0].corporation_id, relation.sides[1].corporation_id);
    }
}

void CorporationDiplomacyItem::Send(DiplomacyRequest request) {
    // A press that finds no relation, corporation or page sends nothing.
    if (!item || !CorporationManager::corporation || !view) {
        return;
    }
    view->Send(item->_id, item->GetOtherSide(CorporationManager::corporation->_id).corporation_id, request);
}

bool CorporationDiplomacyItem::IsWaiting() const {
    return item && view && view->IsWaiting(item->_id);
}

void CorporationDiplomacyItem::SetWaiting(bool waiting) {
    // Only the buttons change here; the lasting record of the wait is the page's set.
    for (const Ref<GenericButton>& button : {requestButton, responseAcceptButton, responseRejectButton}) {
        button->SetEnabled(!waiting);
    }
}

void CorporationDiplomacyView::SetWaiting(const std::string& relationId, bool isWaiting) {
    // The set is changed whether or not a row for the relation exists. A row made later picks the
    // state up in its own `Refresh`.
    if (isWaiting) {
        waiting.insert(relationId);
    } else {
        waiting.erase(relationId);
    }
    // Both lists are searched, as the caller does not say which one holds the relation.
    for (const auto* list : {&WarList, &AllianceList}) {
        (*list)->ForEach([&](CorporationDiplomacyItem& row) {
            if (row.Item() && row.Item()->_id == relationId) {
                row.SetWaiting(isWaiting);
            }
        });
    }
}

void CorporationDiplomacyView::Send(const std::string& relationId, const std::string& corporationId,
                                    DiplomacyRequest request) {
    // Marked before the request goes out, so that even an immediate answer clears the mark after
    // it was set.
    SetWaiting(relationId, true);
    // The answer may come after the row that asked is gone; it needs only the relation's id and the page.
    ClientManager::DiplomacyRequest(corporationId, request, IfAlive(this, [this, relationId](const ErrorText& error) {
                                        OnDiplomacyResponse(relationId, error);
                                    }));
}

void CorporationDiplomacyView::OnDiplomacyResponse(const std::string& relationId, const ErrorText& error) {
    // Cleared on success and failure alike, and also while the page is hidden; otherwise the
    // buttons would stay disabled when it is shown again. Only the error popup needs the page to
    // be active. A missing or empty text means that there was no error.
    SetWaiting(relationId, false);
    if (IsActiveAndEnabled() && error && !error->empty()) {
        GenericPopup::OpenGenericError(*error);
    }
}

void CorporationDiplomacyView::OnEnable() {
    GameEventBehaviour::OnEnable();
    // `OnDisable` emptied both lists, so the rows have to be built again.
    OnCorporationUpdate();
}

void CorporationDiplomacyView::OnDisable() {
    GameEventBehaviour::OnDisable();
    // The rows go, but `waiting` stays, as requests may still be out.
    WarList->Clear(false);
    AllianceList->Clear(false);
}

void CorporationDiplomacyView::OnCorporationUpdate() {
    GameEventBehaviour::OnCorporationUpdate();
    if (!corporation) {
        return;
    }
    // Emptied before refilling, or every update would add each relation a second time.
    WarList->Clear(false);
    AllianceList->Clear(false);
    // These point into `corporation->diplomacy`, which must not change until the loops below are
    // done. The rows take copies, so nothing points there afterwards.
    std::vector<const CorporationDiplomacy*> wars;
    std::vector<const CorporationDiplomacy*> others;
    for (const CorporationDiplomacy& relation : corporation->diplomacy) {
        (IsWar(relation) ? wars : others).push_back(&relation);
    }
    noAlliancesContainer->SetActive(others.empty());
    noWarsContainer->SetActive(wars.empty());
    for (const CorporationDiplomacy* relation : others) {
        const Ref<CorporationDiplomacyItem> row = AllianceList->Create();
        AllianceList->Add(row);
        // Must come before `Set`, whose refresh asks the page whether the relation is waiting;
        // without a page the answer would be no and the buttons would be enabled.
        row->view = this;
        row->Set(*relation);
    }
    for (const CorporationDiplomacy* relation : wars) {
        const Ref<CorporationDiplomacyItem> row = WarList->Create();
        WarList->Add(row);
        row->view = this;
        row->Set(*relation);
    }
    NotificationFlags::CorporationDiplomacyFlag.SetSeen();
}

void CorporationDiplomacyView::OnUpdate() {
    if (!corporation) {
        return;
    }
    // Relations that have come to nothing are removed from the local record, and the rows are
    // rebuilt only if at least one was.
    if (std::erase_if(corporation->diplomacy,
                      [](const CorporationDiplomacy& relation) { return relation.IsNothing(); }) > 0) {
        OnCorporationUpdate();
    }
    const DiplomacySettings& limits = CodexDefinition::instance->diplomacySettings;
    // Doubled braces come out as single ones: 1 war of 3 gives `{T:Diplomacy_WarCount|a:1|b:3}`, a
    // translation tag with its two values.
    warCount->SetText(Format("{{T:Diplomacy_WarCount|a:{0}|b:{1}}}", corporation->WarsStarted(), limits.maxWarsOut));
    allianceCount->SetText(
        Format("{{T:Diplomacy_AllianceCount|a:{0}|b:{1}}}", corporation->TotalAlliances(), limits.maxAlliances));
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
