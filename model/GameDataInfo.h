#pragma once

#include <string>

/// The main record (file "GameData"): the balances in US dollars, gold, the player's counters and flags.
/// Day fields hold a day of the month; `redeemTime` and `dailyDate` are stored time texts (empty: not set).
struct GameDataInfo {
    bool isGuide = true;
    bool isFirstGame = true;
    float ppMoney = 0.0f;
    float amzMoney = 0.0f;
    int gold = 0;
    int score = 0;
    int hp = 5;
    int videoCount = 0;
    int dailyDay = 0;
    int maxLv = 5;
    std::string ppAccount;
    std::string amzAccount;
    float puzzleNum = 0.0f;
    int dailyIndex = 0;
    int cashOutDay = 0;
    std::string redeemTime;
    std::string userCode;
    int boxVideoNum = 0;
    int ppGiftNum = 0;
    int amzGiftNum = 0;
    bool showRateUS = true;
    int todayScore = 0;
    int lastDay = 0;
    int blockNum = 0;
    int combo3Num = 0;
    int combo5Num = 0;
    /// When the last daily sign-in was claimed; written beside `dailyDay`, empty in files from before it.
    std::string dailyDate;

    bool operator==(const GameDataInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("isGuide", isGuide);
        fields("isFirstGame", isFirstGame);
        fields("ppMoney", ppMoney);
        fields("amzMoney", amzMoney);
        fields("gold", gold);
        fields("score", score);
        fields("hp", hp);
        fields("videoCount", videoCount);
        fields("dailyDay", dailyDay);
        fields("maxLv", maxLv);
        fields("ppAccount", ppAccount);
        fields("amzAccount", amzAccount);
        fields("puzzleNum", puzzleNum);
        fields("dailyIndex", dailyIndex);
        fields("cashOutDay", cashOutDay);
        fields("redeemTime", redeemTime);
        fields("userCode", userCode);
        fields("boxVideoNum", boxVideoNum);
        fields("ppGiftNum", ppGiftNum);
        fields("amzGiftNum", amzGiftNum);
        fields("showRateUS", showRateUS);
        fields("todayScore", todayScore);
        fields("lastDay", lastDay);
        fields("blockNum", blockNum);
        fields("combo3Num", combo3Num);
        fields("combo5Num", combo5Num);
        fields("dailyDate", dailyDate);
    }
};
