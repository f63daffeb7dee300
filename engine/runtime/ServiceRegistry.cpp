/*
 * Sets up and tears down the state of the one running engine, and keeps its services and frame
 * hooks. The constructor publishes the registry as current before it resets the log, the clock and
 * the random seed. Services are stored without their type, next to a type_index that finds them
 * again.
 */
#include "engine/runtime/ServiceRegistry.h"

#include <cassert>
#include <random>
#include <system_error>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
ServiceRegistry* current = nullptr;
}

ServiceRegistry::ServiceRegistry(Settings settings) : settings_(std::move(settings)) {
    assert(!current && "only one engine at a time");
    current = this;
    Debug::Reset();
    Debug::SetMainThread();
    if (!settings_.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(settings_.dataDir, error);
        Debug::SetLogFile(settings_.dataDir / "quintile.log");
    }
    Time::Reset();
    Random::InitState(static_cast<int>(std::random_device{}()));
}

// The services go here in the body, while hooks_ still exists: a service's ScopedFrameHook member
// removes itself from that list, and as a later member hooks_ would otherwise be destroyed before
// services_. The registry also stays current until they are gone, so their destructors can still
// reach it.
ServiceRegistry::~ServiceRegistry() {
    while (!services_.empty()) services_.pop_back();
    Debug::Reset();
    current = nullptr;
}

ServiceRegistry& ServiceRegistry::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool ServiceRegistry::Exists() {
    return current != nullptr;
}

ServiceRegistry::HookId ServiceRegistry::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    // Ids count up from 1 and are not reused, so removing an id twice does nothing the second
    // time.
    return nextHookId_++;
}

void ServiceRegistry::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const FrameHook& hook) { return hook.id == id; });
}

void ServiceRegistry::RunFrameHooks(FramePhase phase) {
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase) continue;
        // Copy: a hook may add or remove hooks.
        auto hook = hooks_[i].hook;
        RunGuarded("engine", "frame hook", hook);
    }
}

void* ServiceRegistry::FindService(std::type_index type) const {
    for (const auto& entry : services_) {
        if (entry.type == type) return entry.service.get();
    }
    return nullptr;
}

// Called once the service's constructor has returned. Services which that constructor asked for
// therefore already stand earlier in the list, and are destroyed later.
void ServiceRegistry::AddService(std::type_index type, ServicePtr service) {
    services_.push_back({type, std::move(service)});
}

ScopedFrameHook::ScopedFrameHook(FramePhase phase, std::function<void()> hook)
    : registry_(ServiceRegistry::Current()), id_(registry_.AddFrameHook(phase, std::move(hook))) {}

ScopedFrameHook::~ScopedFrameHook() {
    registry_.RemoveFrameHook(id_);
}

}  // namespace engine
