#pragma once

#include <string>
#include <utility>

/// A payout account; nothing fills, reads or saves it yet.
struct AccountInfo {
    std::string type;
    std::string account;
    float num = 0.0f;

    AccountInfo() = default;
    AccountInfo(std::string kind, std::string accountName, float amount)
        : type(std::move(kind)), account(std::move(accountName)), num(amount) {}
    AccountInfo(std::string kind, float amount) : type(std::move(kind)), num(amount) {}
};
