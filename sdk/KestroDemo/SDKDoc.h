#pragma once

#include <string_view>

#include "sdk/KestroClientListener.h"
#include "sdk/KestroDemo/SDKDemoUI.h"
#include "sdk/KestroInterstitialAdListener.h"
#include "sdk/KestroRewardedVideoAdListener.h"

namespace KestroDemo {

/// A usage sample of the bridge: `Doc` makes every call a game needs, in the order a game makes them.
class SDKDoc {
public:
    static void Doc();

    class DemoKestroClientListener : public KestroNS::KestroClientListener {
    public:
        void onStuffTurnChanged(bool /*on*/) override {}
    };
    /// Writes to the demo screen's log, as the demo screen's own banner listener does.
    class DemoKestroBannerAdListener : public SDKDemoUI::MyKestroBannerAdListener {};
    class DemoKestroInterstitialAdListener : public KestroNS::KestroInterstitialAdListener {
    public:
        void onInterstitialAdShow(std::string_view /*payload*/) override {}
        void onInterstitialAdClicked(std::string_view /*payload*/) override {}
        void onInterstitialAdClose(std::string_view /*payload*/) override {}
    };
    class DemoKestroRewardedVideoAdListener : public KestroNS::KestroRewardedVideoAdListener {
    public:
        void onRewardedVideoAdPlayStart(std::string_view /*payload*/) override {}
        void onRewardedVideoAdClosed(std::string_view /*payload*/) override {}
        void onRewardedVideoAdPlayClicked(std::string_view /*payload*/) override {}
        void onReward(std::string_view /*payload*/) override {}
    };
};

}  // namespace KestroDemo
