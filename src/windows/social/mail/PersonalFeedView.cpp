/*
 * Fills the feed from the manager whenever the view is enabled, then adds a row for each entry
 * that arrives while it stays enabled. Stored and live entries both go through the view's Add,
 * which places every new row directly behind the template, so the rows end up in the reverse of
 * the order they were added in. Disabling the view drops the rows, and enabling it builds them
 * anew.
 */
#include "windows/social/mail/PersonalFeedView.h"

#include "client/managers/FeedManager.h"
#include "client/managers/NotificationFlags.h"
#include "model/social/FeedItem.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TimestampText.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Windows::Mail {

namespace {

/// A battle id goes into a link's target, so one that could end the markup early or name another path is not linked.
bool IsPlainId(std::string_view id) {
    // The emptiness test is needed because all_of is true for an empty range. "duel-7_a" passes,
    // while "a/b" and "a>b" do not.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

std::optional<std::string> PersonalFeedItem::BattleOf(const FeedItem& item) {
    if (item.pvpChallengeCompleted) {
        return item.pvpChallengeCompleted->battleId;
    }
    if (item.pvpChallengeStarted) {
        return item.pvpChallengeStarted->battleId;
    }
    if (item.buildingAttack) {
        return item.buildingAttack->battleId;
    }
    return std::nullopt;
}

void PersonalFeedItem::Set(const FeedItem& feedItem) {
    SpriteExtensions::SetIconFindAny(*icon, feedItem.icon);
    messageLabel->SetText(feedItem.message);
    dateLabel->Set(feedItem.dateAdded, TimestampText::DisplayMode::TimeAgo);
    const std::optional<std::string> battleId = BattleOf(feedItem);
    // An entry without a battle and one with an unfit id end alike: the message shows, the link
    // container stays hidden, and the id never reaches the markup.
    const bool isLinked = battleId && IsPlainId(*battleId);
    pvpContainer->SetActive(isLinked);
    if (isLinked) {
        pvpMessage->SetText(TextTools::TagAsBattleLink(*battleId, "<color=#EE1111>{T:Mail_ViewBattle}</color>"));
    }
}

void PersonalFeedView::OnEnable() {
    WhileEnabled(FeedManager::OnNewPersonalFeedItem, &PersonalFeedView::Add);
    Clear();
    for (const Shared<FeedItem>& item : FeedManager::GetPersonalFeed()) {
        Add(item);
    }
    NotificationFlags::FeedPersonalFlag.SetSeen();
}

void PersonalFeedView::Add(const Shared<FeedItem>& feedItem) {
    const Ref<PersonalFeedItem> row = _feedList.Add();
    row->Set(*feedItem);
    row->Object().SetActive(true);
    // The newest entry goes first.
    row->Object().SetSiblingIndex(feedItemTemplate->Object().SiblingIndex() + 1);
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
