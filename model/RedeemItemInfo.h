#pragma once

#include <string>
#include <utility>

/// One entry of a redemption ladder (values of "PaypalData", "AmzData", "ShopData") with the stage of its
/// order: `status` "UR", "IP", "IP_F", "IP_W" or "PS", empty before a redemption. Times are stored time
/// texts; `num` is the amount in US dollars.
struct RedeemItemInfo {
    int index = -100;
    std::string type;
    bool isRedeem = false;
    int videoMark = 0;
    float rate = 0.0f;
    std::string startTime;
    std::string endTime;
    int num = -100;
    int queueNum = 0;
    std::string status;
    int day = 0;
    int spare = 0;

    RedeemItemInfo() = default;
    RedeemItemInfo(int ladderIndex, std::string kind, int amount, int moneyRate)
        : index(ladderIndex), type(std::move(kind)), rate(static_cast<float>(moneyRate)), num(amount) {}

    bool operator==(const RedeemItemInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("index", index);
        fields("type", type);
        fields("isRedeem", isRedeem);
        fields("videoMark", videoMark);
        fields("rate", rate);
        fields("startTime", startTime);
        fields("endTime", endTime);
        fields("num", num);
        fields("queueNum", queueNum);
        fields("status", status);
        fields("day", day);
        fields("spare", spare);
    }
};
