#pragma once

#include "model/economy/PendingReward.h"
#include "model/regions/WarpAccess.h"
#include "model/social/MailBoxCollection.h"
#include "model/social/MailBoxItem.h"
#include "model/social/PlayerStatus.h"
#include "model/social/UserSettings.h"
#include "model/station/Station.h"
#include "sandbox/world/Hunts.h"
#include "sandbox/world/Timeline.h"

namespace Com::Brenmoor::Talvane::Sandbox {

enum class AccountKind {
    /// Months into the game, with something to see in every window.
    Veteran,
    /// Has one small ship, and every tutorial still ahead.
    NewPlayer,
};

/// Everything that the servers keep about one player, in the client's own records.
struct Account {
    Station station;
    PlayerStatus status;
    UserSettings settings;
    MailBoxCollection mailboxes;
    /// By mailbox id, oldest first.
    OrderedMap<std::string, std::vector<MailBoxItem>> mail;
    std::vector<PendingReward> pendingRewards;
    std::vector<WarpAccess> warpAccess;
    /// How often each offer has been bought.
    OrderedMap<std::string, int> purchases;
    /// The events whose prizes the player has collected, by id.
    std::vector<std::string> redeemedEvents;
    /// A station in its first days is shown the tutorial region in the place of "r_bronze", and learns of "r_bronze"
    /// once one of its fleets has warped into the tutorial region.
    bool hasFoundBronze = false;
    /// A new commander's first refit takes no yard time; every later one does.
    bool hasRefitted = false;
    /// When they played and what held them, which every deed of theirs keeps to.
    Timeline timeline;
    /// The hunts of the galaxy map that they have beaten, as they stand for them now; the others are as at first.
    std::vector<HuntStanding> hunts;

    static constexpr int TraineeDays = 2;

    const std::string& Id() const { return station._id; }
    /// A station in its first days.
    bool IsTrainee() const;

    /// Files a message in the conversation with `correspondent`, and returns the id of that mailbox.
    std::string AddMail(const std::string& correspondent, MailBoxItem item);
    /// Whether the station server tells the player of that region.
    bool KnowsRegion(const std::string& regionId) const;
    /// Gives the ship the next free id.
    Shared<Ship> AddShip(Ship ship);
};

} // namespace Com::Brenmoor::Talvane::Sandbox
