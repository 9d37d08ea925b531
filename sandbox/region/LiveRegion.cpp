#include "sandbox/region/LiveRegion.h"

#include "base/Format.h"
#include "base/Uuid.h"
#include "model/codex/ItemIds.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/wire/RegionWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using Activity = RegionEntityAnimationType;
using Course = RegionEntityMovementComponent;

constexpr float WorkingDistance = 16;
constexpr float OrbitSpeed = 1.5F;
constexpr double RoundSeconds = 2;
constexpr int MinedPerRound = 120;
constexpr int ShieldLostPerRound = 600;
constexpr int RoundsToSalvage = 8;
constexpr float BattleRange = 18;
constexpr int ChipsPerWreck = 60;

/// By the type of a field's resource.
constexpr std::array MinedItems{ItemIds::Ore, ItemIds::Pyrite, ItemIds::Helium3, ItemIds::Oxilium};

BattleFleetInfo ListingOf(const RegionEntity& entity, BattleSide side) {
    return {side, entity.CoreComponent.owner.value_or(""), entity.CoreComponent.corporationId,
            entity.BattleComponent.value().strength};
}

} // namespace

const RegionEntity* LiveRegion::FindByOwner(const std::string& owner) const {
    for (const auto& [id, entity] : entities) {
        if (entity.CoreComponent.owner == owner) {
            return &entity;
        }
    }
    return nullptr;
}

const RegionEntity& LiveRegion::Nearest(RegionVisualType type) const {
    const RegionEntity* nearest = nullptr;
    const auto distance = [this](const RegionEntity& entity) { return glm::distance(entity.Position(), hub); };
    for (const auto& [id, entity] : entities) {
        if (entity.VisualType() == type && (!nearest || distance(entity) < distance(*nearest))) {
            nearest = &entity;
        }
    }
    return nearest ? *nearest : throw std::out_of_range(Format("The region has no {0}", EnumName(type)));
}

const RegionTotem* LiveRegion::FindBattle(const std::string& battleId) const {
    for (const auto& [id, totem] : totems) {
        if (totem.BattleComponent && totem.BattleComponent->BattleId() == battleId) {
            return &totem;
        }
    }
    return nullptr;
}

const RegionEntity* LiveRegion::BuildingIn(const std::string& battleId) const {
    for (const auto& [id, entity] : entities) {
        if (entity.BuildingComponent && entity.BattleComponent && entity.BattleComponent->battleId == battleId) {
            return &entity;
        }
    }
    return nullptr;
}

Vector2 LiveRegion::PositionOf(int id) const {
    return entities.At(id).InterpolatedPosition(server.Now());
}

std::vector<ServerPush> LiveRegion::Snapshot() const {
    std::vector<ServerPush> pushes;
    for (const auto& [id, entity] : entities) {
        pushes.push_back(ToPush(entity));
    }
    for (const auto& [id, totem] : totems) {
        pushes.push_back(ToPush(totem));
    }
    return pushes;
}

int LiveRegion::Add(RegionEntity entity, AddEntityReason reason) {
    entity.CoreComponent.id = ++lastEntityId;
    OnPush(ToPush(entities.Add(lastEntityId, std::move(entity)), reason));
    return lastEntityId;
}

int LiveRegion::Add(RegionTotem totem) {
    totem.CoreComponent.id = ++lastTotemId;
    OnPush(ToPush(totems.Add(lastTotemId, std::move(totem))));
    return lastTotemId;
}

void LiveRegion::Remove(int id, RemoveEntityReason reason) {
    entities.Remove(id);
    patrols.erase(id);
    jobs.Remove(id);
    OnPush(ToPush(RemoveEntityPayload{id, reason}));
}

void LiveRegion::ClearAllBut(const std::string& owner) {
    for (const int id : entities.Keys()) {
        if (entities.At(id).CoreComponent.owner != owner) {
            Remove(id);
        }
    }
    for (const int id : totems.Keys()) {
        OnPush(ToPush(RemoveTotemPayload{id}));
    }
    totems.Clear();
}

void LiveRegion::FlyTo(int id, Vector2 destination) {
    EndActivity(entities.At(id));
    SetCourse(entities.At(id), destination);
}

void LiveRegion::Orbit(int id, Vector2 centre) {
    EndActivity(entities.At(id));
    Circle(entities.At(id), centre);
}

void LiveRegion::Patrol(int id, Vector2 centre, float radius) {
    FlyTo(id, centre + random.OnUnitCircle() * radius);
    patrols[id] = {centre, radius};
}

void LiveRegion::Work(int id, Activity activity, int targetId) {
    RegionEntity& entity = entities.At(id);
    const Vector2 target = PositionOf(targetId);
    const Vector2 away = PositionOf(id) - target;
    EndActivity(entity);
    if (glm::length(away) > WorkingDistance) {
        SetCourse(entity, target + glm::normalize(away) * WorkingDistance);
    } else {
        Circle(entity, target);
    }
    Animate(entity, activity, targetId);
    jobs.Set(id, {server.Now().AddSeconds(RoundSeconds)});
}

void LiveRegion::StartWarping(int id) {
    Halt(entities.At(id));
    Animate(entities.At(id), Activity::Warping, id);
}

std::string LiveRegion::StartBattle(int attackerId, int defenderId) {
    RegionEntity& attacker = entities.At(attackerId);
    RegionEntity& defender = entities.At(defenderId);
    const BattleOverview overview{
        // All regions share one battle server, and a client keeps replays by their ids from run to run.
        ._id = NewUuid(),
        .type = defender.BuildingComponent ? BattleType::Building : BattleType::Normal,
        .attackingCorpId = attacker.CoreComponent.corporationId,
        .defendingCorpId = defender.CoreComponent.corporationId,
        .fleets = {ListingOf(attacker, BattleSide::Attacker), ListingOf(defender, BattleSide::Defender)},
        // Until a side calls, only its own corporation and allies may join it.
        .attackerCalledForAid = false,
        .defenderCalledForAid = false,
    };
    SetBattle(attacker, overview._id);
    SetBattle(defender, overview._id);
    Add(RegionTotem{.CoreComponent = {.position = PositionOf(defenderId), .range = BattleRange},
                    .BattleComponent = RegionTotemBattleComponent{overview}});
    return overview._id;
}

void LiveRegion::JoinBattle(int id, const std::string& battleId, BattleSide side) {
    const RegionTotem* battle = FindBattle(battleId);
    RegionTotem& totem = totems.At(battle ? battle->Id() : 0);
    totem.BattleComponent->overview.fleets.push_back(ListingOf(entities.At(id), side));
    SetBattle(entities.At(id), battleId);
    OnPush(ToPush(TotemBattleUpdatePayload{totem.Id(), totem.BattleComponent->overview}));
}

void LiveRegion::CallForAid(const std::string& battleId, BattleSide side) {
    const RegionTotem* battle = FindBattle(battleId);
    if (!battle) {
        return;
    }
    BattleOverview& overview = totems.At(battle->Id()).BattleComponent->overview;
    (side == BattleSide::Attacker ? overview.attackerCalledForAid : overview.defenderCalledForAid) = true;
    OnPush(ToPush(TotemBattleUpdatePayload{battle->Id(), overview}));
}

std::vector<const RegionEntity*> LiveRegion::FleetsIn(const std::string& battleId) const {
    const RegionTotem* battle = FindBattle(battleId);
    std::vector<const RegionEntity*> fleets;
    if (!battle) {
        return fleets;
    }
    // One owner may have a fleet on each side, such as two raiders of one faction.
    std::vector<int> taken;
    for (const BattleFleetInfo& listed : battle->BattleComponent->overview.fleets) {
        const RegionEntity*& fleet = fleets.emplace_back();
        for (const auto& [id, entity] : entities) {
            const bool isInIt = entity.BattleComponent && entity.BattleComponent->battleId == battleId;
            if (isInIt && entity.CoreComponent.owner.value_or("") == listed.owner && !std::ranges::count(taken, id)) {
                taken.push_back(id);
                fleet = &entity;
                break;
            }
        }
    }
    return fleets;
}

std::vector<int> LiveRegion::EndBattle(const std::string& battleId, std::optional<BattleSide> loser) {
    const RegionTotem* totem = FindBattle(battleId);
    if (!totem) {
        return {};
    }
    const auto hasLost = [&](const RegionEntity& entity) {
        return std::ranges::any_of(totem->BattleComponent->overview.fleets, [&](const BattleFleetInfo& fleet) {
            return fleet.side == loser && fleet.owner == entity.CoreComponent.owner;
        });
    };
    std::vector<int> beaten;
    for (auto& [id, entity] : entities) {
        if (entity.BattleComponent && entity.BattleComponent->battleId == battleId) {
            SetBattle(entity, std::nullopt);
            if (hasLost(entity)) {
                beaten.push_back(id);
            }
        }
    }
    const int totemId = totem->Id();
    totems.Remove(totemId);
    OnPush(ToPush(RemoveTotemPayload{totemId}));
    return beaten;
}

void LiveRegion::Advance() {
    const DateTime now = server.Now();
    for (auto& [id, entity] : entities) {
        const std::optional<Course>& course = entity.MovementComponent;
        if (course && course->type == Course::MovementType::Linear && now >= course->endAt) {
            Arrive(entity);
        }
    }
    for (const int id : jobs.Keys()) {
        if (const Job* job = jobs.Find(id); job && now >= job->nextRound) {
            DoRound(id);
        }
    }
}

bool LiveRegion::HasWorkDue() const {
    const DateTime now = server.Now();
    for (const auto& [id, entity] : entities) {
        const std::optional<Course>& course = entity.MovementComponent;
        if (course && course->type == Course::MovementType::Linear && now >= course->endAt) {
            return true;
        }
    }
    return std::ranges::any_of(jobs, [now](const auto& job) { return now >= job.second.nextRound; });
}

void LiveRegion::ShowBounty(int id, int amount) {
    RegionEntity& entity = entities.At(id);
    if (amount <= 0) {
        Drop(entity, RegionEntityComponentType::Bounty);
    } else if (!entity.BountyComponent || entity.BountyComponent->amount != amount) {
        entity.BountyComponent = {amount};
        OnPush(ToPush(UpdateBountyPayload{id, amount}));
    }
}

void LiveRegion::ShowFleet(int id, const RegionEntity& shown) {
    RegionEntity& entity = entities.At(id);
    entity.FleetComponent = shown.FleetComponent;
    RegionEntityBattleComponent& battle = entity.BattleComponent.value();
    const int strength = shown.BattleComponent.value().strength;
    if (battle.strength != strength) {
        battle.strength = strength;
        OnPush(ToPush(UpdateBattlePayload{id, battle.strength, battle.battleId, battle.protectUntil}));
    }
}

void LiveRegion::Halt(RegionEntity& entity) {
    EndActivity(entity);
    entity.SetPosition(PositionOf(entity.Id()));
    Drop(entity, RegionEntityComponentType::Movement);
}

void LiveRegion::EndActivity(RegionEntity& entity) {
    patrols.erase(entity.Id());
    jobs.Remove(entity.Id());
    // A client's effect keeps its target, so one animation is always taken away before the next is set.
    Drop(entity, RegionEntityComponentType::Animation);
}

void LiveRegion::Drop(RegionEntity& entity, RegionEntityComponentType component) {
    if (entity.Remove(component)) {
        OnPush(ToPush(RemoveComponentPayload{entity.Id(), component}));
    }
}

void LiveRegion::SetCourse(RegionEntity& entity, Vector2 destination) {
    const DateTime now = server.Now();
    const Vector2 start = PositionOf(entity.Id());
    const DateTime arrival = now.AddSeconds(glm::distance(start, destination) / FleetSpeed);
    entity.MovementComponent = {Course::MovementType::Linear, now, arrival, start, destination};
    OnPush(ToPush(MoveEntityPayload{entity.Id(), *entity.MovementComponent}));
}

void LiveRegion::Circle(RegionEntity& entity, Vector2 centre) {
    const DateTime now = server.Now();
    const Vector2 start = PositionOf(entity.Id());
    const DateTime onceRound = now.AddSeconds(1 + 2 * Pi * glm::distance(start, centre) / OrbitSpeed);
    entity.MovementComponent = {Course::MovementType::Orbital, now, onceRound, start, centre};
    OnPush(ToPush(MoveEntityPayload{entity.Id(), *entity.MovementComponent}));
}

void LiveRegion::Animate(RegionEntity& entity, Activity activity, int targetId) {
    entity.AnimationComponent = {activity, targetId};
    OnPush(ToPush(SetAnimationPayload{entity.Id(), activity, targetId}));
}

void LiveRegion::SetBattle(RegionEntity& entity, std::optional<std::string> battleId) {
    Halt(entity);
    RegionEntityBattleComponent& battle = entity.BattleComponent.value();
    battle.battleId = std::move(battleId);
    OnPush(ToPush(UpdateBattlePayload{entity.Id(), battle.strength, battle.battleId, battle.protectUntil}));
}

void LiveRegion::Arrive(RegionEntity& entity) {
    if (const auto patrol = patrols.find(entity.Id()); patrol != patrols.end()) {
        SetCourse(entity, patrol->second.centre + random.OnUnitCircle() * patrol->second.radius);
    } else if (entity.AnimationComponent && Find(entity.AnimationComponent->targetEntity)) {
        Circle(entity, PositionOf(entity.AnimationComponent->targetEntity));
    } else {
        Halt(entity);
    }
}

void LiveRegion::DoRound(int id) {
    RegionEntity& worker = entities.At(id);
    const auto [activity, targetId] = worker.AnimationComponent.value();
    Job& job = jobs.At(id);
    job = {server.Now().AddSeconds(RoundSeconds), job.rounds + 1};

    RegionEntity* target = entities.Find(targetId);
    if (!target) {
        FinishWork(worker);
    } else if (auto& field = target->ResourceComponent; activity == Activity::Mining && field && field->amount > 0) {
        const int mined = std::min(field->amount, MinedPerRound);
        field->amount -= mined;
        OnPush(ToPush(UpdateResourcesPayload{targetId, field->amount}));
        OnGathered(worker, MinedItems.at(static_cast<std::size_t>(field->resource)), mined);
    } else if (auto& shield = target->ShieldComponent; activity == Activity::Bombardment && shield) {
        if (shield->IsDestroyed()) {
            FinishWork(worker);
        } else {
            shield->strength = std::max(shield->strength - ShieldLostPerRound, 0);
            OnPush(ToPush(UpdateShieldPayload{targetId, shield->strength, shield->strengthMax}));
        }
    } else if (activity == Activity::Mining || job.rounds >= RoundsToSalvage) {
        if (activity == Activity::Salvaging) {
            OnGathered(worker, ItemIds::Chips, ChipsPerWreck);
        }
        FinishWork(worker);
        Remove(targetId, RemoveEntityReason::Destroyed);
    }
}

void LiveRegion::FinishWork(RegionEntity& worker) {
    Halt(worker);
    OnWorkDone(worker);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
