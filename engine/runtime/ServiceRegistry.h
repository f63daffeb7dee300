#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class FrameLoop;

/// Points in the frame where engine modules do their work: before `Update` (input, bundle loads,
/// message delivery), after it (tweens) and after `LateUpdate` (rendering).
enum class FramePhase { BeforeUpdate, Tweens, Render };

struct EngineSettings {
    /// Per-user data folder; the log file goes there. Empty: no log file.
    std::filesystem::path dataDir;
    bool headless = true;
    /// Folder holding the bundles, the built-in resources and the read-only data. Empty: looked up.
    std::filesystem::path assetRoot{};
    /// Device language (a code such as "es") and region ("MX") that win over the environment's.
    std::string language{};
    std::string region{};
};

/// The bottom of the engine: the settings, the per-engine services and the frame hooks, one registry at
/// a time (`Current`). Every module reaches its services through it; the frame loop runs the hooks.
class ServiceRegistry {
public:
    using Settings = EngineSettings;
    using HookId = std::uint64_t;

    explicit ServiceRegistry(Settings settings);
    /// Destroys the services, newest first: later services may use earlier ones.
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    static ServiceRegistry& Current();
    static bool Exists();

    const Settings& GetSettings() const { return settings_; }

    /// A per-engine service, made on first use (constructed with the registry when it takes one).
    template <class T>
    T& Service();

    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);
    /// Runs the hooks of `phase` in the order they were added; a fault ends only its own hook.
    void RunFrameHooks(FramePhase phase);

    /// The loop that runs the frames; null until one plugs itself in.
    FrameLoop* Loop() const { return loop_; }
    void SetLoop(FrameLoop* loop) { loop_ = loop; }

private:
    struct FrameHook {
        HookId id;
        FramePhase phase;
        std::function<void()> hook;
    };
    using ServicePtr = std::unique_ptr<void, void (*)(void*)>;
    struct ServiceEntry {
        std::type_index type;
        ServicePtr service;
    };
    void* FindService(std::type_index type) const;
    void AddService(std::type_index type, ServicePtr service);

    Settings settings_;
    std::vector<ServiceEntry> services_;
    std::vector<FrameHook> hooks_;
    HookId nextHookId_ = 1;
    FrameLoop* loop_ = nullptr;
};

template <class T>
T& ServiceRegistry::Service() {
    if (void* found = FindService(typeid(T))) return *static_cast<T*>(found);
    T* service = nullptr;
    if constexpr (std::is_constructible_v<T, ServiceRegistry&>) {
        service = new T(*this);
    } else {
        service = new T();
    }
    AddService(typeid(T), ServicePtr(service, [](void* erased) { delete static_cast<T*>(erased); }));
    return *service;
}

/// A frame hook of the current registry that is removed when its holder goes; a service's member.
class ScopedFrameHook {
public:
    ScopedFrameHook(FramePhase phase, std::function<void()> hook);
    ~ScopedFrameHook();
    ScopedFrameHook(const ScopedFrameHook&) = delete;
    ScopedFrameHook& operator=(const ScopedFrameHook&) = delete;

private:
    ServiceRegistry& registry_;
    ServiceRegistry::HookId id_;
};

/// The base of a per-engine service: `Current()` is the running engine's one, made on first use.
template <class T>
class EngineService {
public:
    static T& Current() { return ServiceRegistry::Current().Service<T>(); }

protected:
    EngineService() = default;
    ~EngineService() = default;
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;
};

}  // namespace engine
