/*
 * Fills the Members page and keeps it current. A corporation update rewrites the message, sorts
 * the members and rebuilds the rows, then a pass over the online statuses fills in what each
 * member is doing. The message area depends on the player's rank and on a cooldown, whose start is
 * kept in the preferences under LastAlertKey and checked again at every tick. Ending an edit saves
 * the message, while the button sends it with the alert flag set and starts the cooldown.
 */
#include "windows/social/corporations/CorporationMembersView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/OnlineStatusManager.h"
#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/social/OnlineStatus.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

#include <charconv>

namespace Com::Brenmoor::Talvane::Windows::Corporations {
namespace {

// Without a station or a corporation the player counts as Guest, so callers need no null check of
// their own.
MemberRank OwnRank() {
    const auto& station = StationManager::station;
    return station && station->corporation ? station->corporation->rank : MemberRank::Guest;
}

} // namespace

// Picks the text from the most specific fact down: a battle in a sector, a fleet action in a
// sector, a battle without a sector, then idle. Doubled braces come out single, so the default
// case with sector 12 gives {T:Corp_ActivityFleet|r:12}.
std::string CorporationMemberItem::ActivityText(const OnlineStatus* status) {
    if (!status) {
        return "";
    }
    if (status->sectorId) {
        if (status->battleId) {
            return TextTools::TagAsBattleLink(*status->battleId,
                                              Format("{{T:Corp_ActivityFighting|r:{0}}}", *status->sectorId));
        }
        const char* activity = "Fleet";
        // The listed actions become part of the translation key, so each needs a text of its own.
        // Any other action falls back to the Fleet text.
        switch (status->action) {
        case FleetAction::WarpOut:
        case FleetAction::Attacking:
        case FleetAction::Mining:
        case FleetAction::Bombarding:
        case FleetAction::Salvaging:
            return Format("{{T:Corp_Activity{0}|r:{1}}}", status->action, *status->sectorId);
        default:
            return Format("{{T:Corp_Activity{0}|r:{1}}}", activity, *status->sectorId);
        }
    }
    return status->battleId ? TextTools::TagAsBattleLink(*status->battleId, "{T:Corp_ActivityInBattle}")
                            : "{T:Corp_ActivityIdle}";
}

// The tests run from special to general and their order matters. 3 minutes gives the five-minute
// text, 90 minutes gives h:1 and m:30, and 27 hours gives d:1 and h:3. Exactly 30 days still gives
// days and hours; only more than that gives the month text. A lastSeen later than now makes a
// negative span, which also lands in the five-minute text.
std::string CorporationMemberItem::PresenceText(const OnlineStatus* status, DateTime now) {
    if (!status) {
        return "...";
    }
    if (status->online) {
        return "{T:Corp_OnlineNow}";
    }
    const TimeSpan away = now - status->lastSeen;
    if (away < TimeSpan::FromMinutes(5)) {
        return "{T:Corp_Online5Min}";
    }
    if (away > TimeSpan::FromDays(30)) {
        return "{T:Corp_OnlineMonth}";
    }
    if (away >= TimeSpan::FromDays(1)) {
        return Format("{{T:Corp_AgoDaysHours|d:{0}|h:{1}}}", away.Days(), away.Hours());
    }
    if (away >= TimeSpan::FromHours(1)) {
        return Format("{{T:Corp_AgoHoursMinutes|h:{0}|m:{1}}}", away.Hours(), away.Minutes());
    }
    return Format("{{T:Corp_AgoMinutes|m:{0}}}", away.Minutes());
}

// The row keeps the status, and shown points into it, so the value is stored first. Null is
// allowed: it gives no activity, "..." as the time and the recent picture.
void CorporationMemberItem::SetOnlineStatus(Shared<OnlineStatus> value) {
    status = std::move(value);
    const OnlineStatus* shown = status ? &*status : nullptr;
    statusText->SetText(ActivityText(shown));
    onlineTime->SetText(PresenceText(shown, Clock::UtcNow()));
    // The same 30-day limit as in PresenceText; change both together, or the pip and the text will
    // contradict each other.
    const bool inactive = shown && !shown->online && Clock::UtcNow() - shown->lastSeen > TimeSpan::FromDays(30);
    onlinePip->SetSprite(shown && shown->online ? onlineIcon : inactive ? inactiveIcon : recentIcon);
}

void CorporationMemberItem::OnEnable() {
    WhileEnabled(manageButton->OnClick, [this](auto&...) { ManageButton_OnClick(); });
}

void CorporationMemberItem::ManageButton_OnClick() {
    GameWindowController::OpenCorporationMember(username->UserId());
}

// The stored text may be missing or damaged, and 0 ticks then stands for an alert sent long ago.
// The end check matters because from_chars accepts a leading number: "12abc" parses as 12 but
// stops at the a, so it is refused. The range check keeps FromTicks within what a DateTime can
// hold.
DateTime CorporationMembersView::LastMessageAlertSent() {
    const std::string stored = Preferences::GetString(LastAlertKey, "0");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (error != std::errc() || end != stored.data() + stored.size() || ticks < 0 || ticks > DateTime::MaxTicks) {
        ticks = 0;
    }
    return DateTime::FromTicks(ticks);
}

// Works from the preferences at each call, so a newly stored time counts at once. With
// corpMessageTimeSecs at 3600, an alert sent at 12:00:00 allows the next at 13:00:00.
DateTime CorporationMembersView::NextMessageAlert() {
    return LastMessageAlertSent().AddSeconds(CodexDefinition::instance->corpMessageTimeSecs);
}

void CorporationMembersView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(messageText->OnEditEnd, [this](auto&...) { MessageText_OnEditEnd(); });
    WhileEnabled(OnlineStatusManager::OnStatusUpdated, &CorporationMembersView::OnlineManager_OnStatusUpdated);
    WhileEnabled(sendAlertButton->OnClick, &CorporationMembersView::SendAlertButton_OnClick);
    // Builds the list now, since an update may not arrive while the page is shown.
    OnCorporationUpdate();
    NotificationFlags::CorporationMembersFlag.SetSeen();
}

void CorporationMembersView::OnDisable() {
    GameEventBehaviour::OnDisable();
    MemberList->Clear(false);
}

void CorporationMembersView::OnCorporationUpdate() {
    GameEventBehaviour::OnCorporationUpdate();
    if (!corporation) {
        return;
    }
    Corporation& c = *corporation;
    // An update that arrives while the player is typing must not overwrite the text in the field.
    if (!messageText->IsEditing()) {
        const bool hasMessage = c.message && !c.message->empty();
        const std::string shown =
            hasMessage ? *c.message : Translation::TranslateString("{T:Corporation_DefaultMessage}");
        messageText->defaultText = hasMessage ? "" : shown;
        messageText->SetText(shown, !hasMessage, false);
    }
    UpdateMessageState();

    MemberList->Clear(false);
    // Sorts the corporation's own member list in place. A higher rank comes first whatever its
    // score; within a rank, 900 points come before 500. Full ties keep their order, so such rows
    // do not trade places between updates.
    std::ranges::stable_sort(c.members, [](const CorporationMember& a, const CorporationMember& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.score > b.score;
    });
    const MemberRank ownRank = OwnRank();
    for (const CorporationMember& member : c.members) {
        const Ref<CorporationMemberItem> row = MemberList->Create();
        row->username->Set(member._id);
        row->scoreText->SetText(DisplayFormat("{0:N0}", member.score));
        row->rankText->SetText(TranslationConsts::MemberRankName(member.rank));
        SpriteExtensions::SetCorporationRankIcon(row->rankIcon, member.rank);
        // Shows the placeholders until the status pass after the loop.
        row->SetOnlineStatus({});
        // Nobody manages themselves, and other rows offer the button only to a rank that may
        // handle guests.
        row->manageButton->Object().SetActive(member._id != station->_id && CanHandleGuests(ownRank));
        MemberList->Add(row);
    }
    // Has to follow the loop, because it walks the finished list. The alignment comes last, when
    // the rows are in place.
    OnlineManager_OnStatusUpdated();
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void CorporationMembersView::SecondTick() {
    GameEventBehaviour::SecondTick();
    UpdateMessageState();
}

// Leaves exactly one of the three containers active: locked for a rank that may not send, sent
// during the cooldown, and the message container otherwise. SecondTick repeats this, so the button
// returns when the time is up without any update from the server.
void CorporationMembersView::UpdateMessageState() {
    sendTime->Set(NextMessageAlert());
    if (CanSendCorpAlert(OwnRank())) {
        const bool coolingDown = NextMessageAlert() > DateTime::UtcNow();
        messageLockedContainer->SetActive(false);
        messageSentContainer->SetActive(coolingDown);
        messageContainer->SetActive(!coolingDown);
    } else {
        messageLockedContainer->SetActive(true);
        messageSentContainer->SetActive(false);
        messageContainer->SetActive(false);
    }
    // The message is edited only beside the button that sends it.
    messageText->Input().SetEnabled(messageContainer->IsActiveSelf());
}

void CorporationMembersView::SendAlertButton_OnClick() {
    if (!corporation) {
        return;
    }
    // The time is stored before the refresh, so that UpdateMessageState already finds the cooldown
    // running and hides the button.
    Preferences::SetString(LastAlertKey, std::to_string(DateTime::UtcNow().Ticks()));
    OnCorporationUpdate();
    ClientManager::ChangeCorporationMessage(corporation->message.value_or(""), true,
                                            IfEnabled(this, [](const ErrorText& error) {
                                                if (error) {
                                                    GenericPopup::OpenGenericError(*error);
                                                }
                                            }));
}

void CorporationMembersView::MessageText_OnEditEnd() {
    if (!corporation || messageText->IsEditing() || !messageText->Validate()) {
        return;
    }
    // Text that has not changed is not sent, and no message counts the same as an empty one. The
    // local copy is changed before the call, so a refresh in the meantime shows the new text.
    const std::string text = messageText->GetText();
    if (text != corporation->message.value_or("")) {
        corporation->message = text;
        ClientManager::ChangeCorporationMessage(text, false, [](const ErrorText&) {});
    }
}

void CorporationMembersView::OnlineManager_OnStatusUpdated() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Looks up every row again by its user id, so one signal is enough however many members
    // changed.
    MemberList->ForEach([](CorporationMemberItem& row) {
        row.SetOnlineStatus(OnlineStatusManager::GetStatus(row.username->UserId()));
    });
}

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
