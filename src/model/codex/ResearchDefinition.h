#pragma once

#include "model/Cost.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One level of a research line.
struct ResearchItemDefinition {
    Cost cost;
    /// How many of the line's part item the level takes.
    int partCount = 0;
    std::string name;
    std::string description;
    std::string icon;

    static ResearchItemDefinition Read(const MessageDictionary& message);
};

/// A research line, which unlocks hulls, weapons or fittings level by level.
struct ResearchDefinition {
    static constexpr char TurtleArmor[] = "turtlearmor";
    static constexpr char TurtleShield[] = "turtleshield";
    static constexpr char PowerArmor[] = "powerarmor";
    static constexpr char RepairWeapons[] = "repairweapons";
    static constexpr char FighterBays[] = "fighterbays";
    static constexpr char Corvettes[] = "corvettes";
    static constexpr char Destroyers[] = "destroyers";
    static constexpr char Battleships[] = "battleships";
    static constexpr char Utilityships[] = "utilityships";
    static constexpr char Titans[] = "titans";
    static constexpr char PulseRay[] = "pray";
    static constexpr char EnergyGeneration[] = "egen";
    static constexpr char PointDefense[] = "pdef";
    static constexpr char Flack[] = "flack";
    static constexpr char Particle[] = "particle";
    static constexpr char Gauss[] = "gauss";
    static constexpr char Swarm[] = "swarm";
    static constexpr char Enuke[] = "enuke";
    static constexpr char X10Cannon[] = "x10";
    static constexpr char TripleGren[] = "trigre";
    static constexpr char Javalin[] = "jav";
    static constexpr char RepairDrone[] = "repd";
    static constexpr char MineLauncher[] = "minel";
    static constexpr char LightningGun[] = "light";

    std::string _id;
    std::vector<ResearchItemDefinition> levels;
    std::string name;
    std::string description;
    /// The id of the item that the levels consume.
    std::string partItem;

    static ResearchDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
