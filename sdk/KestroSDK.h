#pragma once

#include <atomic>

#if QUINTILE_PLUGIN_ANDROID
#include "sdk/KestroAndroid.h"
#elif QUINTILE_PLUGIN_OFFLINE
#include "sdk/KestroEditor.h"
#else
#error "QUINTILE_PLUGIN must be offline or android"
#endif

namespace KestroNS {

#if QUINTILE_PLUGIN_ANDROID
using KestroPlatform = KestroAndroid;
#else
using KestroPlatform = KestroEditor;
#endif

/// The bridge every caller goes through: the plugin bridge in the android build, the offline one
/// otherwise (CMake option QUINTILE_PLUGIN). One per run, made on the first `GetInstance`, which also
/// makes the callback component.
class KestroSDK final : public KestroPlatform {
public:
    KestroSDK();
    ~KestroSDK() override;

    /// Main thread only.
    static KestroSDK& GetInstance();
    /// Any thread.
    static bool IsCreated() { return TryGetInstance() != nullptr; }
    /// The instance once made, or nothing; any thread.
    static KestroSDK* TryGetInstance() { return instance.load(std::memory_order_acquire); }

private:
    // Published for the log hook, which reads it from any thread.
    static inline std::atomic<KestroSDK*> instance = nullptr;
};

}  // namespace KestroNS
