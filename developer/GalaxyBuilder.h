#pragma once

#include "engine/scene/Component.h"
#include "model/regions/SectorType.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane::Developer::GalaxyBuilder {

/// A sector of a galaxy's layout. Its name and position are those of its object.
class GBSector final : public Component {
public:
    std::string _id;
    std::string description;
    SectorType type = SectorType::Space;

protected:
    void OnLateUpdate() override;
};

class GBConnection final : public Component {
public:
    GBConnection(GBSector& start, GBSector& end) : start(start), end(end) {}

    Ref<GBSector> start;
    Ref<GBSector> end;

protected:
    void OnLateUpdate() override;
};

NAMED_ENUM(FleetType, int, Trader, Research, Pirate, Ore, Helium);
NAMED_ENUM(MoveMode, int, Patrol, Run);

/// Computer fleets that patrol one sector or run along a route.
class GBFleet final : public Component {
public:
    MessageDictionary GetJson() const;
    /// Shows where it goes. A patrol is cut down to its first sector.
    void DrawSelected();

    FleetType type = FleetType::Trader;
    MoveMode move = MoveMode::Run;
    int amount = 1;
    int strength = 1;
    std::vector<Ref<GBSector>> patrol;

protected:
    void OnLateUpdate() override;
};

/// The root of a layout.
class GBGalaxy final : public Component {
public:
    /// Logs the sectors and connections below it as JSON, with every double quote doubled.
    void Generate() const;
};

} // namespace Com::Brenmoor::Talvane::Developer::GalaxyBuilder
