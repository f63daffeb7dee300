#pragma once

#include "engine/runtime/ServiceRegistry.h"

/// Generic base of the game's managers: one lazily made instance, alive as long as the running engine
/// (the whole run in the game; one test in the test suite), kept across scene loads.
template <class T>
class BaseManager {
public:
    static T& GetInstance() { return engine::ServiceRegistry::Current().Service<T>(); }
};
