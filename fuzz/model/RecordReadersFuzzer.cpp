// Random bytes would never get past a reader's first required key. So the input picks a valid sample message and then
// spells out edits to it; the damaged message is read, and the record is asked for its derived values. An exception is
// a proper answer at any point. Only a crash, a hang or undefined behaviour is a finding.

#include "base/TypeName.h"
#include "fuzz/FuzzInput.h"
#include "model/Clock.h"
#include "model/TrackableResourceFlow.h"
#include "model/battles/BattleOverview.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/battles/BattleReport.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/LeagueClass.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/CorporationProject.h"
#include "model/corporations/WarStats.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PendingReward.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "model/economy/StoreGroup.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "model/regions/RegionBuilding.h"
#include "model/regions/RegionOverview.h"
#include "model/regions/WarpAccess.h"
#include "model/social/ChatMessage.h"
#include "model/social/FeedItem.h"
#include "model/social/MailBoxCollection.h"
#include "model/social/MailBoxItem.h"
#include "model/social/OnlineStatus.h"
#include "model/social/PlayerProfile.h"
#include "model/social/PlayerStatus.h"
#include "model/social/ReferralStatus.h"
#include "model/social/UserSettings.h"
#include "model/station/DailyMissions.h"
#include "model/station/QueueType.h"
#include "model/station/SetInventoryPayload.h"
#include "model/station/SkillType.h"
#include "model/station/Skills.h"
#include "model/station/Station.h"
#include "model/station/StationFleet.h"
#include "model/station/UpdateShipRepairPayload.h"
#include "net/messaging/MessageDictionary.h"
#include "support/model/SampleMessages.h"
#include "support/model/SampleRecords.h"

#include <bit>
#include <span>

namespace Com::Brenmoor::Talvane {
namespace {

using Input = FuzzInput;

/// The value that takes another's place; none removes it.
std::optional<MessageEntry> TakeReplacement(Input& input) {
    // The remainders 0 to 7 choose a kind of value, and 8 removes it: a byte of 17 gives 17 % 9 =
    // 8. A used-up input hands out 0, which means null.
    switch (input.Take<std::uint8_t>() % 9) {
    case 0:
        return MessageEntry(nullptr);
    case 1:
        return MessageEntry(input.Take<std::int8_t>());
    case 2:
        return MessageEntry(input.Take<std::int32_t>());
    case 3:
        return MessageEntry(input.Take<std::int64_t>());
    case 4:
        return MessageEntry(input.Take<float>());
    case 5:
        // The length is 0 to 2, so the empty string comes up often.
        return MessageEntry(std::string(input.Take<std::uint8_t>() % 3, input.Take<char>()));
    case 6:
        return MessageEntry(MessageList());
    case 7:
        return MessageEntry(MessageDictionary());
    default:
        return std::nullopt;
    }
}

/// Walks down the tree as the input says, and replaces the value that it stops at.
std::optional<MessageEntry> Edit(const MessageEntry& entry, Input& input) {
    const std::size_t count = entry.IsList() ? entry.Items().size() : entry.IsDictionary() ? entry.Pairs().size() : 0;
    // The extra outcome, chosen == count, stops at this entry. In a list of three, a byte of 7
    // gives 7 % 4 = 3 and replaces the list itself, while 6 gives 2 and goes down into the last
    // item. An entry without children stops here and spends no byte on the choice.
    const std::size_t chosen = count == 0 ? 0 : input.Take<std::uint8_t>() % (count + 1);
    if (chosen == count) {
        return TakeReplacement(input);
    }

    MessageList list;
    MessageDictionary dictionary;
    for (std::size_t i = 0; i < count; ++i) {
        const MessageEntry& child = entry.IsList() ? entry.Items()[i] : entry.Pairs()[i].value;
        // Only the chosen child takes more input; its siblings are copied as they are. If the edit
        // returns nothing, the child is left out, and in a list the later items move up by one.
        const auto kept = i == chosen ? Edit(child, input) : std::optional(child);
        if (kept && entry.IsList()) {
            list.Add(*kept);
        } else if (kept) {
            dictionary.Add(entry.Pairs()[i].key, *kept);
        }
    }
    // Entries without children have returned above, so this one is either a list or a dictionary.
    return entry.IsList() ? MessageEntry(list) : MessageEntry(dictionary);
}

/// Calls the function, and goes on whether or not it throws.
template <class Function, class... Args>
void Ask(Function function, const Args&... args) {
    // std::invoke accepts member functions, with the record as first argument, as well as static
    // functions and lambdas. Arguments are worked out by the caller, outside this try, so an
    // expression that may throw belongs in a lambda if the caller is to carry on.
    try {
        static_cast<void>(std::invoke(function, args...));
    } catch (const std::exception&) {
    }
}

// Runs the queries from left to right, each in its own Ask, so one that throws does not keep the
// next from running. Without queries nothing happens here, and reading the record is the whole
// test.
template <class Record, class... Queries>
void AskAll(const Record& record, Queries... queries) {
    (Ask(queries, record), ...);
}

void ExploreStation(const Station& station) {
    AskAll(station, &Station::FleetCap, &Station::SubsystemStorageSize, &Station::AvailableSkillPoints,
           &PlayerProfile::From);
    for (const auto& [id, ship] : station.fleetBay.ships) {
        AskAll(*ship, &Ship::MaxHealth, &Ship::MaxShield, &Ship::CurrentCpu, &Ship::RatingLevel, &Ship::GetRepairCost,
               &Ship::ToMessage);
    }
    for (const Shared<StationFleet>& fleet : station.AllFleets()) {
        Ask(&Station::GetFleetRepairCost, station, fleet->_id);
        Ask(&Station::CanFleetFly, station, fleet->_id);
        Ask(&CodexDefinition::ActualFleetLevelProgress, fleet->info->exp);
        // The lambda brings the whole chain inside the try of Ask, so a missing slot ends this
        // query and not the loop. The queue queries below do the same.
        Ask([&] { return fleet->info->primarySlot.value().RemainingTime(); });
    }
    for (const QueueType queue : EnumValues<QueueType>()) {
        Ask(&Station::IsProductionCollectable, station, queue, true);
        Ask([&] { return station.GetProduction(queue).value().Progress(); });
        Ask([&] { return station.GetDroneInfo(queue).value().ToString(); });
    }
    Ask(&Skills::GetMulti, station.skills, SkillType::AllDamage, 1);
    Ask(&DailyMissions::GetDropReward, station.dailyMissions, LeagueClass::Bronze);
    // League is called before Ask is entered. An exception from it would end ExploreStation and be
    // caught by the Ask around that.
    Ask(&DailyMissions::GetGoalReward, station.dailyMissions, station.League());
    Ask(&DailyMissions::CanCollectGoal, station.dailyMissions, Clock::UtcNow(), LeagueClass::Diamond);
    Ask(&DailyMissions::CanCollectMajor, station.dailyMissions);
}

MessageDictionary BusyStationMessage() {
    // One job carries the keys for ships, research, crafting and fleets side by side, so the same
    // dictionary can fill all six places under "p".
    const MessageDictionary job{{"start", 1},
                                {"end", 2},
                                {"target", 1},
                                {"ship_id", 7},
                                {"research_id", "flack"},
                                {"m", 0},
                                {"fleet_id", 0},
                                {"crafting_id", "flackm2c"}};
    return SampleStationMessage()
        .Set("p", MessageDictionary{{"u", job}, {"s", job}, {"r", job}, {"ds", job}, {"f", job}, {"c", job}})
        .Set("o", MessageDictionary{{"i", "Acme"}, {"r", 1}, {"d", 1}});
}

void ExploreCodex(const CodexDefinition& codex) {
    // Read on the first call only, before the damaged codex below becomes the instance, so one
    // undamaged station serves every codex that follows.
    static const Station station = Station::Read(BusyStationMessage());
    // The record passed in lives only as long as the call, so the instance gets its own shared
    // copy. It stays in place until Run sets the sample codex again.
    CodexDefinition::instance = MakeShared<CodexDefinition>(codex);
    for (const auto& recipe : codex.craftingDefinitions) {
        Ask(&CodexDefinition::GetCraftingCost, *recipe, ItemQuality::Excellent);
    }
    Ask(&CodexDefinition::GetFleetLevelBonuses, codex, 1);
    // Negating the smallest int or adding one to the largest overflows, so these arguments bring
    // out arithmetic that does either without a check.
    for (const int extreme : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        Ask(&CodexDefinition::ActualFleetLevelProgress, extreme);
        Ask(&CodexDefinition::ActualFleetSkillPoints, extreme);
        Ask(&CodexDefinition::GetDailyDrop, LeagueClass::Bronze, extreme);
        Ask(&LeagueDefinition::GetLeague, codex.leagueDefinition, extreme);
    }
    for (const auto& [id, item] : codex.items) {
        Ask([&] { return CodexDefinition::GetQualityVarient(*item, ItemQuality::Excellent); });
        Ask(&CodexDefinition::GetHullRepairCost, id);
    }
    // Here a sound station meets a damaged codex; the Station target does the reverse, with a
    // damaged station and the sample codex.
    ExploreStation(station);
}

void ExploreCorporation(const Corporation& corporation) {
    AskAll(corporation, &CorporationProfile::From, &Corporation::TotalAlliances, &Corporation::CanUseDiplomacy);
    for (const CorporationProject& project : corporation.projects) {
        AskAll(project, &CorporationProject::Required, &CorporationProject::CurrentState);
    }
}

void ExploreMarket(const MarketInfo& market) {
    for (const MarketItemInfo& item : market.items) {
        AskAll(item, &MarketItemInfo::HighPrice, &MarketItemInfo::LowPrice);
        Ask(&MarketInfo::GetCurrentSalePrice, market, item._id, std::numeric_limits<int>::min());
        Ask(&MarketInfo::GetCurrentPurchasePrice, market, item._id, std::numeric_limits<int>::max());
    }
}

// Pairs a valid message with the function that reads it as one record type and queries the result.
// The std::function hides that type, so targets for different records fit in one vector.
struct Target {
    MessageEntry sample;
    std::function<void(const MessageEntry&)> read;
};

template <class Record, class... Queries>
Target From(MessageEntry sample, Queries... queries) {
    // The queries are captured by value because the target outlives this call. Reading comes
    // before AskAll, so an exception from it goes up to the Ask in Run and no query is made.
    return {std::move(sample), [=](const MessageEntry& entry) { AskAll(entry.As<Record>(), queries...); }};
}

template <class Record, class... Queries>
Target Sample(Queries... queries) {
    // The sample is looked up by the record's type name, so a new record needs a sample message
    // under exactly that name.
    return From<Record>(SampleMessage(TypeName::Of<Record>().name), queries...);
}

/// Every other record is read as a part of one of these.
std::vector<Target> Targets() {
    // The sample codex must hold at least one entry in instantMissions, since the first is taken
    // without a check.
    const MessageDictionary hunt =
        SampleCodexMessage().Item("instantMissions").Items()[0].As<MessageDictionary>().Set("l", 1);
    // The order matters for saved inputs, as the first byte picks by position: with these 32
    // targets, 33 % 32 = 1 picks the station. Adding or moving an entry changes what such an input
    // reads.
    return {
        From<CodexDefinition>(SampleCodexMessage(), &ExploreCodex),
        From<Station>(BusyStationMessage(), &ExploreStation),
        From<InstantHuntDefinition>(hunt),
        From<TrackableResourceFlow>(MessageDictionary{{"c", 0}, {"t", 1}, {"i", "ore"}, {"a", -2}},
                                    &TrackableResourceFlow::ToString),
        From<UpdateShipRepairPayload>(MessageList{7, 50, 8, 0}),
        Sample<SetInventoryPayload>(),
        Sample<Corporation>(&ExploreCorporation),
        Sample<CorporationProfile>(),
        Sample<WarStats>(),
        Sample<PlayerStatus>(&PlayerStatus::ToString),
        Sample<OnlineStatus>(&OnlineStatus::ToString),
        Sample<ChatMessage>(),
        Sample<PlayerProfile>(&PlayerProfile::League),
        Sample<UserSettings>([](const UserSettings& settings) { return settings.notifications.ToMessage(); }),
        Sample<ReferralStatus>(),
        Sample<MailBoxCollection>([](const MailBoxCollection& mail) { return mail.GetMailboxIdBySender("Bob"); }),
        Sample<MailBoxItem>(),
        Sample<FeedItem>(&FeedItem::ToString),
        Sample<BattleOverview>(),
        Sample<BattleReport>(&BattleReport::Duration),
        Sample<BattleReplayInfo>(&BattleReplayInfo::SourceUrl),
        Sample<PvPChallengeRequest>(),
        Sample<StoreGroup>(&StoreGroup::IsOpen),
        Sample<PurchaseItemDefinition>(&PurchaseItemDefinition::ToString, &PurchaseItemDefinition::StorePromoBarImage),
        Sample<PendingReward>(),
        Sample<MarketInfo>(&ExploreMarket),
        Sample<GoalEvent>(&GoalEvent::Title),
        Sample<GoalEventEntry>(&GoalEventEntry::ToString),
        Sample<GoalEventContribution>(),
        Sample<RegionBuilding>(&RegionBuilding::MaxWeapons, &RegionBuilding::TotalWeapons,
                               &RegionBuilding::UpgradeCost),
        Sample<RegionOverview>(
            [](const RegionOverview& region) { return region.battleRestrictions.value().CanAttack(40, 50); }),
        Sample<WarpAccess>(),
    };
}

void Run(Input input) {
    // Each edit copies a path through the tree, and a few are enough to reach any fault.
    constexpr int MaxEdits = 16;
    static const std::vector<Target> targets = Targets();
    static const auto sampleCodex = MakeShared<CodexDefinition>(CodexDefinition::Read(SampleCodexMessage()));
    // ExploreCodex replaces the instance, so it is set again for every input. Otherwise a result
    // would depend on the inputs before it, and a crash could not be repeated from its own input.
    CodexDefinition::instance = sampleCodex;

    const Target& target = targets[input.Take<std::uint8_t>() % targets.size()];
    // A copy, because the targets are shared by all inputs and their samples must stay valid.
    MessageEntry message = target.sample;
    for (int edits = 0; edits < MaxEdits && !input.IsUsedUp(); ++edits) {
        // Each edit works on the result of the one before. If the root itself is removed, a null
        // message takes its place, so there is still something to read.
        message = Edit(message, input).value_or(nullptr);
    }
    Ask(target.read, message);
}

} // namespace
} // namespace Com::Brenmoor::Talvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Com::Brenmoor::Talvane;
    Run(Input({data, size}));
    return 0;
}
