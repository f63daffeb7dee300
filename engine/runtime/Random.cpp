/*
 * Draws numbers from one function-local Mersenne Twister shared by all callers, so each draw moves
 * the sequence on for the others and InitState restarts it.
 */
#include "engine/runtime/Random.h"

#include <cmath>
#include <limits>
#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}
}  // namespace

void Random::InitState(int seed) {
    Generator().seed(static_cast<std::mt19937::result_type>(seed));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2. The check
    // above keeps the upper end from falling below min, which the distribution does not allow.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // Closed interval: draw from [min, next float above max) and clamp the top.
    const float above = std::nextafter(maxInclusive, std::numeric_limits<float>::infinity());
    const float value = std::uniform_real_distribution<float>(min, above)(Generator());
    return value > maxInclusive ? maxInclusive : value;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
