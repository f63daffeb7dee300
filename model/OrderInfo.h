#pragma once

#include <string>
#include <utility>

/// One order of the history (values of "OrderData"): amount in US dollars, kind, stored time text and the
/// status text shown. An empty text stands for an absent one: every order is made with all four values.
struct OrderInfo {
    int num = 0;
    std::string type;
    std::string time;
    std::string status;

    OrderInfo() = default;
    /// Time first, unlike the fields.
    OrderInfo(std::string orderTime, std::string kind, int amount, std::string statusText)
        : num(amount), type(std::move(kind)), time(std::move(orderTime)), status(std::move(statusText)) {}

    bool operator==(const OrderInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("num", num);
        fields("type", type);
        fields("time", time);
        fields("status", status);
    }
};
