#include "sdk/KestroDemo/SDKDoc.h"

#include <memory>

#include "sdk/KestroSDK.h"
#include "sdk/KestroSDKUtils.h"

namespace KestroDemo {

void SDKDoc::Doc() {
    auto& sdk = KestroNS::KestroSDK::GetInstance();
    sdk.Init([](const KestroNS::InitSuccessResult&) {}, [](const KestroNS::InitFailedResult&) {});
    sdk.SetClientListener(std::make_unique<DemoKestroClientListener>());
    sdk.SetBannerAdListener(std::make_unique<DemoKestroBannerAdListener>());
    sdk.SetInterstitialAdListener(std::make_unique<DemoKestroInterstitialAdListener>());
    sdk.SetRewardedVideoAdListener(std::make_unique<DemoKestroRewardedVideoAdListener>());
    sdk.ShowBannerAd(KestroNS::BannerADPosition::bottomCenter);
    sdk.DismissBannerAd();
    // A game asks before it shows; the sample shows the pair, so the answers go unused.
    (void)sdk.HasInterstitialAd(SDKDemoUI::GAME_ENTRY);
    sdk.ShowInterstitialAd(SDKDemoUI::GAME_ENTRY);
    (void)sdk.HasRewardedVideoAd(SDKDemoUI::GAME_ENTRY);
    sdk.ShowRewardedVideoAd(SDKDemoUI::GAME_ENTRY);
    sdk.LogEvent("eventName");
    sdk.LogEventStatus("eventName", "value");
    sdk.LogEventNormal("eventName", SDKDemoUI::TestParameters());
    auto& utils = KestroNS::KestroSDKUtils::GetInstance();
    utils.PpClientOpen();
    utils.PpHomePageImpression();
    utils.PpRewardPageImpression();
}

}  // namespace KestroDemo
