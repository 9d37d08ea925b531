/*
 * Keeps a ring of samples and their running sum; slots start at zero, so subtracting an unused one
 * changes nothing.
 */
#include "base/RollingAvarage.h"

#include <algorithm>

namespace Com::Brenmoor {

RollingAvarage::RollingAvarage(int size) : values(std::max(size, 1)) {}

void RollingAvarage::Add(double sample) {
    sum -= values[valuesIndex];
    values[valuesIndex] = sample;
    sum += sample;
    valuesIndex = (valuesIndex + 1) % Samples();
    valueCount = std::min(valueCount + 1, Samples());
}

} // namespace Com::Brenmoor
