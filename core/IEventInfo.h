#pragma once

/// Marker base of the bus's event records; a record's form is its concrete type.
class IEventInfo {
public:
    virtual ~IEventInfo() = default;
};
