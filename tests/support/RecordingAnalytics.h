#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Analytics.h"

namespace quintile::test {

/// Records the analytics events it is sent. Declare it before the harness, register it after.
class RecordingAnalytics : public Analytics {
public:
    using Event = std::pair<std::string, std::string>;

    void UMEvent(const std::string& name, const std::string& value) override { events.emplace_back(name, value); }

    /// The events recorded since the last call.
    std::vector<Event> Take() { return std::exchange(events, {}); }

    std::vector<Event> events;
};

}  // namespace quintile::test
