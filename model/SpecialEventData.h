#pragma once

#include <string>

/// The special cash-out activity's record (file "SpecialData"). `step`: 1 started, 2 accepted, 3 over,
/// 5 cash-out requested. `endTime` is a stored time text, empty before the activity starts.
struct SpecialEventData {
    std::string endTime;
    bool isConfirm = false;
    bool isReach = false;
    int step = 1;
    int num = 1000;
    int videoCount = 0;

    bool operator==(const SpecialEventData&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("endTime", endTime);
        fields("isConfirm", isConfirm);
        fields("isReach", isReach);
        fields("step", step);
        fields("num", num);
        fields("videoCount", videoCount);
    }
};
