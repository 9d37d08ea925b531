#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "support/model/SampleMessages.h"

#include <limits>

// Random bytes would never get past the first required key. So the input is a list of edits to a valid codex and a
// valid station, and whatever still reads is then asked for every derived value.

namespace Com::Brenmoor::Talvane {

namespace {

/// Two bytes choose a value of the tree and one its replacement.
constexpr std::size_t EditSize = 3;

MessageEntry Replacement(std::uint8_t choice) {
    using Int = std::numeric_limits<int>;
    static const std::vector<MessageEntry> extremes{
        -1,      -100, Int::min(),    Int::max(),          1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
        nullptr, "",   MessageList{}, MessageDictionary{},
    };
    const int small = choice - static_cast<int>(extremes.size());
    return small < 0 ? extremes[choice] : small;
}

/// Copies a tree, replacing the values whose number in a depth-first walk is among the edits.
MessageEntry Edited(const MessageEntry& entry, const OrderedMap<int, std::uint8_t>& edits, int& walked) {
    if (const std::uint8_t* choice = edits.Find(walked++)) {
        return Replacement(*choice);
    }
    const auto editChild = [&](const MessageEntry& child) { return Edited(child, edits, walked); };
    if (entry.IsDictionary()) {
        return entry.AsDictionary().To(editChild);
    }
    return entry.IsList() ? entry.AsList().To(editChild) : entry;
}

/// An error is a fine answer to bad data; a crash is not.
void Attempt(const auto& action) {
    try {
        action();
    } catch (const std::exception&) {
    }
}

void AskShip(const Ship& ship) {
    Attempt([&] { ship.MaxHealth(); });
    Attempt([&] { ship.RangeMulti(DamageType::Energy); });
    Attempt([&] { ship.RatingLevel(); });
    Attempt([&] { ship.GetChangeCost(std::nullopt); });
    Attempt([&] { Ship::Read(ship.ToMessage()); });
}

void AskStation(const Station& station) {
    for (const auto& fleet : station.AllFleets()) {
        std::ranges::for_each(fleet->ships, [](const Shared<Ship>& ship) { AskShip(*ship); });
        Attempt([&] { station.CanFleetFly(fleet->_id); });
        Attempt([&] { station.GetFleetRepairCost(fleet->_id); });
        Attempt([&] { CodexDefinition::ActualFleetLevelProgress(fleet->info->exp); });
    }
    for (const auto& line : CodexDefinition::instance->researchDefinitions) {
        Attempt([&] { station.CanUnlock(*line, station.research.GetLevel(line->_id) + 1); });
    }
    for (const auto& recipe : CodexDefinition::instance->craftingDefinitions) {
        Attempt([&] { CodexDefinition::GetCraftingCost(*recipe, ItemQuality::Excellent); });
    }
    Attempt([&] { station.AvailableSkillPoints(); });
    Attempt([&] { station.skills.GetMulti(SkillType::AllDamage); });
    Attempt([&] { station.GetDroneInfo(QueueType::DroneSmall).value().ToString(); });
    Attempt([&] { station.dailyMissions.GetDropReward(station.League()); });
    Attempt([&] { CodexDefinition::GetSpeedCost(QueueType::Fleet, DateTime::MaxValue() - station.dateAdded); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MessageEntry sample = MessageList{SampleStationMessage(), SampleCodexMessage()};
    OrderedMap<int, std::uint8_t> edits;
    for (std::size_t at = 0; at + EditSize <= size; at += EditSize) {
        edits.Set((data[at] & 0x03) << 8 | data[at + 1], data[at + 2]);
    }
    Attempt([&] {
        int walked = 0;
        const auto records = Edited(sample, edits, walked).As<MessageList>();
        CodexDefinition::instance = records.Required<Shared<CodexDefinition>>(1);
        AskStation(records.Required<Station>(0));
    });
    return 0;
}

} // namespace Com::Brenmoor::Talvane
