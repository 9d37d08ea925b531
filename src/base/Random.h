#pragma once

#include "base/Vectors.h"

#include <cstdint>

namespace Com::Brenmoor {

/// Random numbers for looks and variety, never for secrets. A seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Where the sequence has got to: a generator made with it as its seed goes on from there.
    std::uint64_t State() const { return state; }

    /// This thread's generator, seeded differently on every run.
    static Random& Default();

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float lowest, float highest);
    /// `end` itself is excluded; an empty range gives `first`.
    int Range(int first, int end);
    bool Chance(float probability) { return Value() < probability; }

    Vector2 OnUnitCircle();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();

    /// Throws when there is nothing to pick.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t state;
};

} // namespace Com::Brenmoor
