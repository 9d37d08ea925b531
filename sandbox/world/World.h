#pragma once

#include "base/Random.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/codex/CodexDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/WarStats.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "model/economy/StoreGroup.h"
#include "model/events/GoalEvent.h"
#include "model/regions/RegionOverview.h"
#include "model/social/ChatMessage.h"
#include "model/social/FeedItem.h"
#include "net/messaging/MessageDictionary.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/world/Account.h"

#include <deque>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A battle that the world remembers: its row in the replay lists, and the plan that plays it again as it was fought.
struct RememberedBattle {
    /// The list that shows it: "pvpsolo", "pvpgroup", "raidboss" or "outpost".
    std::string kind;
    BattleReplayInfo replay;
    BattlePlan plan;

    const std::string& Id() const { return replay._id; }
};

/// A battle of the world's own that has begun and is not over yet: its commanders are held in it, and it is told of
/// at its end, played again shot for shot from its plan.
struct BattleUnderWay {
    std::string kind;
    BattlePlan plan;
    DateTime startAt;
    DateTime endAt;

    const std::string& Id() const { return plan.id; }
};

/// What earned a commander a rise in score, as far as the goal events tell deeds apart.
enum class Deed : std::uint8_t {
    /// A battle of corporations, on an outpost, or with the game's own, but for the Red Sun.
    Battle,
    /// A duel of two commanders.
    Duel,
    /// A fight with the Red Sun's pirates.
    RedSunFight,
    /// A mining trip.
    Mining,
};

/// A rise in a commander's score. A board's standing at any time is the sum of these up to then, and an event's the
/// sum of those that it counts since it began.
struct ScoreGain {
    std::string commander;
    int points = 0;
    DateTime at;
    Deed deed = Deed::Battle;

    bool operator==(const ScoreGain&) const = default;
};

/// A change of the bounty on a commander's fleet: a bounty placed raises it, and one collected clears it. The bounty
/// board's standing at any time is the bounty now less the changes since.
struct BountyChange {
    std::string commander;
    int amount = 0;
    DateTime at;

    bool operator==(const BountyChange&) const = default;
};

/// The demo world: the codex, a few dozen resident players in their corporations, the shops and the events. Handlers
/// change its plain fields. It is the same on every start, but for its dates, which are counted back from now.
class World {
public:
    /// The model works out ratings and prices from the one shared codex. While one of these lives that codex is the
    /// world's own, so the sandbox charges what the client shows without depending on what the client holds.
    class CodexInUse {
    public:
        explicit CodexInUse(const World& world);
        ~CodexInUse();
        CodexInUse(const CodexInUse&) = delete;
        CodexInUse& operator=(const CodexInUse&) = delete;

    private:
        Shared<CodexDefinition> displaced;
    };

    /// The corporation that veterans belong to. The first of them leads it.
    static constexpr const char* HomeCorporation = "Aurora Vanguard";
    static constexpr const char* AlliedCorporation = "Lantern Guild";
    static constexpr const char* EnemyCorporation = "Iron Meridian";

    /// How many days of battles and bounties the world's past holds. A short one keeps a world cheap to make for a
    /// test; the demo sets the full one before it makes its world. Every commander of the roster began within the
    /// full one, so that it earns all of their standing.
    static constexpr int ShortPast = 2;
    static constexpr int FullPast = 90;
    static inline int pastDays = ShortPast;

    World();

    /// Throws when the name is taken.
    Account& CreateAccount(const std::string& name, AccountKind kind);
    /// Finds the commanders of other sectors too.
    Account* FindAccount(std::string_view id);
    /// By anyone, in any case.
    bool IsNameTaken(std::string_view name) const;
    Corporation* FindCorporation(std::string_view id);
    /// The corporation that the player is in or has applied to, or null.
    Corporation* CorporationOf(const Account& account);
    /// The corporation that the commander was a member of at that time, if any: one that they had joined by then, not
    /// just asked to. A commander keeps no record of a corporation they left, so they were in none before their present
    /// one.
    std::optional<std::string> CorporationAt(const Account& commander, DateTime at);
    /// Enters the membership on both sides, as of now or of the time given.
    void Enrol(Account& account, Corporation& corporation, MemberRank rank, std::optional<DateTime> joined = {});
    /// Ends a corporation that has no members left. It stays in the list, so that references to it stay valid, but no
    /// lookup finds it, and its name may be taken again.
    void Dissolve(Corporation& corporation);
    bool IsDissolved(const Corporation& corporation) const { return dissolved.contains(&corporation); }
    /// Gives the item an id and adds it to the feed.
    const FeedItem& Post(FeedItem item);
    /// Adds to the bounty on the target's fleet. Both players' figures count it, and the target hears of it in their
    /// feed. What the placer pays for it is the caller's business.
    const FeedItem& PlaceBounty(Account& placer, Account& target, int amount, DateTime placedAt);
    /// The bounty on the commander's fleet as it stood at that time: the bounty now, less what was placed and
    /// collected since.
    int BountyAt(const Account& commander, DateTime at) const;
    /// Gives the line an id and adds it to its channel.
    const ChatMessage& Say(ChatMessage line);

    MessageDictionary codexMessage;
    Shared<CodexDefinition> codex;
    /// The hunts on offer to a player who has beaten none, in their wire form.
    MessageList hunts;
    /// Deques, so that references stay valid as the world grows.
    std::deque<Account> accounts;
    /// Commanders of other sectors: they have a profile, a score and perhaps a corporation, but no fleets, and the
    /// demo's regions and chat never show them.
    std::deque<Account> farCommanders;
    std::deque<Corporation> corporations;
    std::vector<WarStats> wars;
    std::vector<RegionOverview> regions;
    std::vector<FeedItem> feed;
    /// The lines of all channels, oldest first.
    std::vector<ChatMessage> chat;
    /// Every line ever said, for the next one's id.
    int linesSaid = 0;
    /// What the residents are about to say, earliest first: answers to the players, and the rest of a talk begun.
    std::vector<ChatMessage> chatDue;
    /// What the residents said, or are about to say, over the last day in every channel, so that none says a remark
    /// twice in a day, though a channel keeps fewer lines.
    std::vector<ChatMessage> residentsSaid;
    /// When the residents next begin to talk of their own accord.
    DateTime nextTalkAt;
    std::vector<std::string> newsTicker{"{T:Ticker_PyriteSeams}", "{T:Ticker_MeridianMoving}",
                                        "{T:Ticker_XenoSignals}"};
    /// The running event comes first.
    std::vector<GoalEvent> events;
    std::vector<StoreGroup> stores;
    MarketInfo market;
    std::vector<PurchaseItemDefinition> offers;
    std::optional<std::string> promotedOfferId;
    Random random{1};
    /// The store orders whose goods have been given, so that a receipt that comes again gives nothing.
    std::set<std::string> redeemedOrders;
    /// The battles of the world's past and present, oldest first.
    std::vector<RememberedBattle> battles;
    /// The battles of the present that have begun and are not yet told of, by their end.
    std::vector<BattleUnderWay> battlesUnderWay;
    /// Every rise of every station's score, oldest first.
    std::vector<ScoreGain> scoreGains;
    /// Every bounty placed and collected.
    std::vector<BountyChange> bountyChanges;

private:
    friend class WorldShelves;

    std::set<const Corporation*> dissolved;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
