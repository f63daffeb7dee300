#pragma once

/// Marker base of the bus's event records; a record's form is its concrete type, named by `form`
/// so that a look-up checks it without a cast.
class IEventInfo {
public:
    virtual ~IEventInfo() = default;
    const void* form = nullptr;
};
