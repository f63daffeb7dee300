#pragma once

namespace engine {

/// The engine-wide random generator.
class Random {
public:
    static void InitState(int seed);
    /// A whole number in [min, maxExclusive); `min` when the range is empty.
    static int Range(int min, int maxExclusive);
    /// A number in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    /// A number in [0, 1].
    static float Value();
};

}  // namespace engine
