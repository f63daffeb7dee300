#pragma once

#include <string>

/// The spin wheel's record (file "SpinData"). `endTime` is when the next spin comes back; empty while full.
struct SpinInfo {
    int spinNum = 5;
    std::string endTime;
    int spare1 = 0;
    int spare2 = 0;
    int spare3 = 0;
    int spare4 = 0;

    bool operator==(const SpinInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("spinNum", spinNum);
        fields("endTime", endTime);
        fields("spare1", spare1);
        fields("spare2", spare2);
        fields("spare3", spare3);
        fields("spare4", spare4);
    }
};
