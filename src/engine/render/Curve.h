#pragma once

#include <initializer_list>
#include <vector>

namespace Com::Brenmoor {

/// A function of one number, drawn through a few keys. Before the first key and after the last it is level.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Straight lines between the keys, which may come in any order. A curve without keys is 0.
    Curve(std::initializer_list<Key> keys = {});

    static Curve Constant(float value);
    /// A curve without corners. It never overshoots a key, and it is level at both ends.
    static Curve Smooth(std::initializer_list<Key> keys);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
    bool smooth = false;
};

} // namespace Com::Brenmoor
