#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/KestroBannerAdListener.h"
#include "sdk/KestroClientListener.h"
#include "sdk/KestroInterstitialAdListener.h"
#include "sdk/KestroRewardedVideoAdListener.h"

namespace quintile::test {

/// Any of the bridge's listeners; writes each call as "<operation> <argument>" into a journal that the
/// test owns (the bridge owns the listener).
struct ListenerJournal : KestroNS::KestroClientListener,
                         KestroNS::KestroBannerAdListener,
                         KestroNS::KestroInterstitialAdListener,
                         KestroNS::KestroRewardedVideoAdListener {
    explicit ListenerJournal(std::vector<std::string>& journal) : calls(&journal) {}
    void onStuffTurnChanged(bool on) override { Add("onStuffTurnChanged", on ? "true" : "false"); }
    void onBannerShow(std::string_view p) override { Add("onBannerShow", p); }
    void onBannerClicked(std::string_view p) override { Add("onBannerClicked", p); }
    void onBannerClose(std::string_view p) override { Add("onBannerClose", p); }
    void onInterstitialAdShow(std::string_view p) override { Add("onInterstitialAdShow", p); }
    void onInterstitialAdClicked(std::string_view p) override { Add("onInterstitialAdClicked", p); }
    void onInterstitialAdClose(std::string_view p) override { Add("onInterstitialAdClose", p); }
    void onRewardedVideoAdPlayStart(std::string_view p) override { Add("onRewardedVideoAdPlayStart", p); }
    void onRewardedVideoAdClosed(std::string_view p) override { Add("onRewardedVideoAdClosed", p); }
    void onRewardedVideoAdPlayClicked(std::string_view p) override { Add("onRewardedVideoAdPlayClicked", p); }
    void onReward(std::string_view p) override { Add("onReward", p); }
    void Add(std::string_view operation, std::string_view argument) {
        calls->push_back(std::string(operation) + " " + std::string(argument));
    }
    std::vector<std::string>* calls;
};

}  // namespace quintile::test
