#include "sdk/KestroSDK.h"

#include "engine/runtime/ServiceRegistry.h"

namespace KestroNS {

KestroSDK::KestroSDK() {
    instance.store(this, std::memory_order_release);
}

KestroSDK::~KestroSDK() {
    instance.store(nullptr, std::memory_order_release);
}

KestroSDK& KestroSDK::GetInstance() {
    return engine::ServiceRegistry::Current().Service<KestroSDK>();
}

}  // namespace KestroNS
