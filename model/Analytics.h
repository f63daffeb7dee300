#pragma once

#include <string>

/// Where the player data sends its analytics events (balance milestones, videos after the cash-out request).
/// Registration: the ad and analytics facade calls `Analytics::Register(this)` when it is made, once per engine,
/// and `Register(nullptr)` if it goes before the engine does. While none is registered, events are dropped.
class Analytics {
public:
    virtual ~Analytics() = default;
    /// A status event: a name and a value (the value ends with the country tag).
    virtual void UMEvent(const std::string& name, const std::string& value) = 0;

    static void Register(Analytics* analytics);
    /// Hands the event to the running engine's registered analytics.
    static void Send(const std::string& name, const std::string& value);

private:
    struct Registration {
        Analytics* analytics = nullptr;
    };
};
