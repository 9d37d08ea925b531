#include "base/OrderedMap.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

/// Numbers and pointers hash to themselves, which would crowd a few slots.
std::size_t Scatter(std::size_t hash) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
}

} // namespace

void PositionIndex::Append(std::size_t hash) {
    hashes.push_back(hash);
    if (hashes.size() * 2 > slots.size()) {
        Rebuild();
    } else {
        Place(hashes.size() - 1);
    }
}

void PositionIndex::Erase(std::size_t position) {
    hashes.erase(hashes.begin() + static_cast<std::ptrdiff_t>(position));
    Rebuild();
}

void PositionIndex::Clear() {
    hashes.clear();
    slots.clear();
}

std::size_t PositionIndex::Next(std::size_t hash, std::size_t& probe) const {
    while (!slots.empty()) {
        const std::size_t position = slots[(Scatter(hash) + probe++) & (slots.size() - 1)];
        if (position == None || hashes[position] == hash) {
            return position;
        }
    }
    return None;
}

void PositionIndex::Rebuild() {
    slots.assign(std::bit_ceil(hashes.size() * 2 + 6), None);
    for (std::size_t position = 0; position < hashes.size(); ++position) {
        Place(position);
    }
}

void PositionIndex::Place(std::size_t position) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = Scatter(hashes[position]) & mask;
    while (slots[slot] != None) {
        slot = (slot + 1) & mask;
    }
    slots[slot] = position;
}

void ThrowMissingKey(std::string_view key) {
    throw std::out_of_range(fmt::format("The key \"{}\" is missing", key));
}

void ThrowDuplicateKey(std::string_view key) {
    throw std::invalid_argument(fmt::format("The key \"{}\" is already there", key));
}

} // namespace Com::Brenmoor
