#pragma once

#include "model/station/QueueType.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// The experience of one drone queue, seen as a level and the way to the next.
struct DroneInfo {
    static constexpr char DroneTagSmall[] = "s";
    static constexpr char DroneTagMedium[] = "m";
    static constexpr char DroneTagLarge[] = "l";

    QueueType queue = QueueType::DroneSmall;
    int currentExp = 0;

    /// The queue's tag.
    std::string Id() const;
    int CurrentLevel() const;
    int NextLevel() const { return CurrentLevel() + 1; }
    /// The experience at which those two levels begin.
    int CurrentLevelExp() const;
    int NextLevelExp() const;
    /// The experience that the current level takes in all, and how much of it has been earned.
    int ExpRequired() const { return NextLevelExp() - CurrentLevelExp(); }
    int ExpCurrent() const { return currentExp - CurrentLevelExp(); }
    float Progress() const;

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
