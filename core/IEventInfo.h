#pragma once

#include <cstddef>

namespace engine {
class Object;
}

/// Base of the bus's event records; a record's form is its concrete type, named by `form` so that a
/// look-up checks it without a cast. What every form can do without its payload type is here.
class IEventInfo {
public:
    virtual ~IEventInfo() = default;
    virtual void RemoveListenersOf(const engine::Object& owner) = 0;
    [[nodiscard]] virtual std::size_t ListenerCount() const = 0;
    const void* form = nullptr;
};
