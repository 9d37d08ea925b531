#pragma once

namespace Com::Brenmoor {

/// Smooth pseudo-random values: near points give near values, and the same point always gives the same.
class Noise {
public:
    /// Gradient noise in [0, 1], with about one rise or fall a unit.
    static float Gradient(float x, float y);

    /// Layers of ever finer noise, for clouds and rock: around 0, within [-1, 1]. It repeats every `period` units,
    /// a power of two, and each `seed` gives another pattern.
    static float Fractal(float x, float y, int octaves, int period = 256, int seed = 0);
};

} // namespace Com::Brenmoor
