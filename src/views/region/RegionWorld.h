#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "world/regions/RegionAreaMap.h"
#include "world/regions/RegionPayloads.h"

#include <ranges>

namespace Com::Brenmoor::Talvane::Regions {

/// The live state of the region being watched: what its server has pushed, in the order of arrival. Each payload
/// changes the store and then raises one event. One that does not fit (a second add, an update of something that is
/// not there) throws and changes nothing.
class RegionWorld final : public Component {
public:
    Event<const Shared<RegionEntity>&, AddEntityReason> OnAddEntity;
    Event<const Shared<RegionEntity>&> OnUpdateEntity;
    /// Also raised for an id that the store did not hold, as is `OnRemoveTotem`.
    Event<int, RemoveEntityReason> OnRemoveEntity;
    Event<const Shared<RegionTotem>&> OnAddTotem;
    Event<int> OnRemoveTotem;
    Event<int> OnUpdateTotem;
    Event<> OnUnloadAll;

    /// The region's areas. The view installs them, and they outlast `Unload`.
    RegionAreaMap map;

    Shared<RegionEntity> GetEntity(int id) const { return entities.ValueOr(id); }
    Shared<RegionTotem> GetTotem(int id) const { return totems.ValueOr(id); }
    /// No owner finds the first entity that has none.
    Shared<RegionEntity> FindByOwner(const std::optional<std::string>& owner) const;

    /// The store must not change while one of these is walked.
    auto AllEntities() const { return std::views::values(entities); }
    auto AllTotems() const { return std::views::values(totems); }
    int EntityCount() const { return static_cast<int>(entities.size()); }
    int TotemCount() const { return static_cast<int>(totems.size()); }

    void Add(const AddTotemPayload& payload);
    void Remove(const RemoveTotemPayload& payload);
    void Apply(const TotemBattleUpdatePayload& payload);

    void Add(const AddEntityPayload& payload);
    void Remove(const RemoveEntityPayload& payload);
    void Apply(const MoveEntityPayload& payload);
    void Apply(const UpdateResourcesPayload& payload);
    void Apply(const UpdateBattlePayload& payload);
    void Apply(const SetAnimationPayload& payload);
    void Apply(const RemoveComponentPayload& payload);
    void Apply(const UpdateShieldPayload& payload);
    void Apply(const ChangeCorporationPayload& payload);
    void Apply(const UpdateBountyPayload& payload);
    void Apply(const BuildingUpdatePayload& payload);

    void Unload();

private:
    template <class Payload>
    void Update(const Payload& payload);

    OrderedMap<int, Shared<RegionEntity>> entities;
    OrderedMap<int, Shared<RegionTotem>> totems;
};

} // namespace Com::Brenmoor::Talvane::Regions
