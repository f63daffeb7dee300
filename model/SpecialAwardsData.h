#pragma once

#include <string>

/// The two chests' record (file "AwardsData"): ends of their cool-downs as stored time texts (empty when
/// ready) and the video chest's openings left.
struct SpecialAwardsData {
    std::string freeTime;
    std::string videoTime;
    int videoNum = 10;

    bool operator==(const SpecialAwardsData&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("freeTime", freeTime);
        fields("videoTime", videoTime);
        fields("videoNum", videoNum);
    }
};
