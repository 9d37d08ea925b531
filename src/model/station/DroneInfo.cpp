/*
 * Derives level, level bounds and progress from one stored experience number by way of the Exp
 * conversions. Nothing is cached, so each call reflects the present currentExp.
 */
#include "model/station/DroneInfo.h"

#include "base/Format.h"
#include "model/Exp.h"

namespace Com::Brenmoor::Talvane {

// A queue that is neither small nor medium gets the large tag, even one that isn't a drone queue.
std::string DroneInfo::Id() const {
    switch (queue) {
    case QueueType::DroneSmall:
        return DroneTagSmall;
    case QueueType::DroneMedium:
        return DroneTagMedium;
    default:
        return DroneTagLarge;
    }
}

int DroneInfo::CurrentLevel() const {
    return Exp::DroneExpToLevel(currentExp);
}

int DroneInfo::CurrentLevelExp() const {
    return Exp::DroneLevelToExp(CurrentLevel());
}

int DroneInfo::NextLevelExp() const {
    return Exp::DroneLevelToExp(NextLevel());
}

// The share of the current level that has been earned. If the level runs from 100 to 300 and
// currentExp is 150, this is 50 / 200 = 0.25. Without the casts the integer division would give 0.
float DroneInfo::Progress() const {
    return static_cast<float>(ExpCurrent()) / static_cast<float>(ExpRequired());
}

std::string DroneInfo::ToString() const {
    return Format("[DroneInfo queue:{0} id:{1} exp:{2} level:{3}/{4}-{5}/{6} required:{7}/{8} {9:N2}]", queue, Id(),
                  currentExp, CurrentLevel(), CurrentLevelExp(), NextLevel(), NextLevelExp(), ExpCurrent(),
                  ExpRequired(), Progress());
}

} // namespace Com::Brenmoor::Talvane
