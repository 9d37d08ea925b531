#pragma once

#include <vector>

namespace Com::Brenmoor {

/// The mean of the latest samples, of which it keeps a fixed number.
class RollingAvarage {
public:
    /// Keeps at least one sample.
    explicit RollingAvarage(int size);

    void Add(double sample);

    int Samples() const { return static_cast<int>(values.size()); }
    /// 0 before the first sample.
    double Average() const { return valueCount > 0 ? sum / valueCount : 0; }

private:
    std::vector<double> values;
    int valuesIndex = 0;
    int valueCount = 0;
    double sum = 0;
};

} // namespace Com::Brenmoor
