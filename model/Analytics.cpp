#include "model/Analytics.h"

#include "engine/runtime/ServiceRegistry.h"

void Analytics::Register(Analytics* analytics) {
    engine::ServiceRegistry::Current().Service<Registration>().analytics = analytics;
}

void Analytics::Send(const std::string& name, const std::string& value) {
    // Until the facade is there, nothing could deliver the event; the caller's flags still count it as sent.
    if (Analytics* analytics = engine::ServiceRegistry::Current().Service<Registration>().analytics) {
        analytics->UMEvent(name, value);
    }
}
