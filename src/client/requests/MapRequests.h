/*
 * Builds the messages that place, upgrade, fit out and remove buildings, and that unlock regions.
 * Existing buildings are named by a string id, and no request carries a map position.
 */
#pragma once

#include "client/requests/EmptyRequest.h"
#include "model/regions/BuildingType.h"

// The galaxy map and the buildings on it.
namespace Com::Brenmoor::Talvane {

using MapControlDetailsRequest = EmptyRequest<Opcode::MapControlDetails>;

// The new building is tied to the map only through its parent. The type starts at the enum's zero
// value, so it has to be set.
struct CreateBuildingRequest {
    static constexpr Opcode Command = Opcode::CreateBuilding;
    std::string parentBuildingId;
    BuildingType buildingType{};

    MessageDictionary Create() const {
        return {{"parentBuildingId", parentBuildingId}, {"buildingType", buildingType}};
    }
};

// Has the same body as UpgradeBuildingLevelRequest, so a mistaken opcode would destroy instead of
// upgrade.
struct DestroyBuildingRequest {
    static constexpr Opcode Command = Opcode::DestroyBuilding;
    std::string buildingId;

    MessageDictionary Create() const { return {{"buildingId", buildingId}}; }
};

// Carries no level, so it cannot ask for a particular one.
struct UpgradeBuildingLevelRequest {
    static constexpr Opcode Command = Opcode::UpgradeBuildingLevel;
    std::string buildingId;

    MessageDictionary Create() const { return {{"buildingId", buildingId}}; }
};

/// `moduleLevel` is the slot that the module goes into.
struct InstallBuildingModuleRequest {
    static constexpr Opcode Command = Opcode::InstallBuildingModule;
    std::string buildingId;
    std::string moduleId;
    int moduleLevel = 0;

    MessageDictionary Create() const {
        return {{"buildingId", buildingId}, {"moduleId", moduleId}, {"moduleLevel", moduleLevel}};
    }
};

struct UnlockRegionRequest {
    static constexpr Opcode Command = Opcode::UnlockRegion;
    std::string sectorId;
    std::string warpKeyId;

    MessageDictionary Create() const { return {{"sectorId", sectorId}, {"warpKeyId", warpKeyId}}; }
};

} // namespace Com::Brenmoor::Talvane
