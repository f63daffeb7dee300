#include "sdk/SDKTool.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "core/EventCenter.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/KestroSDK.h"
#include "sdk/KestroSDKUtils.h"

using KestroNS::KestroSDK;
using KestroNS::KestroSDKUtils;

SDKTool::SDKTool() {
    Analytics::Register(this);
}

SDKTool::~SDKTool() {
    Analytics::Register(nullptr);
}

void SDKTool::ClientListener::onStuffTurnChanged(bool on) {
    if (!on) return;
    KestroSDKUtils::GetInstance().PpClientOpen();
    auto& manager = GameManager::GetInstance();
    if (manager.switchState == 1) return;
    manager.switchState = 1;
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    KestroSDKUtils::GetInstance().PpHomePageImpression();
}

void SDKTool::ClientListener::onBindSuccess() {
    GameManager::GetInstance().isBind = true;
}

void SDKTool::RewardedVideoAdListener::onRewardedVideoAdPlayStart(std::string_view /*payload*/) {
    SDKTool::GetInstance().isReward = false;
}

void SDKTool::RewardedVideoAdListener::onRewardedVideoAdClosed(std::string_view /*payload*/) {
    SDKTool& tool = SDKTool::GetInstance();
    // Neither is cleared: a second close without a new play-start pays again.
    if (tool.isReward && tool.videoCallback) tool.CreditVideo(false);
}

void SDKTool::RewardedVideoAdListener::onRewardedVideoAdPlayClicked(std::string_view /*payload*/) {}

void SDKTool::RewardedVideoAdListener::onReward(std::string_view /*payload*/) {
    SDKTool::GetInstance().isReward = true;
}

void SDKTool::BannerAdListener::onBannerShow(std::string_view /*payload*/) {
    engine::Debug::Log("BannerShow");
}

void SDKTool::BannerAdListener::onBannerClicked(std::string_view /*payload*/) {
    engine::Debug::Log("BannerClick");
}

void SDKTool::BannerAdListener::onBannerClose(std::string_view /*payload*/) {
    engine::Debug::Log("BannerClose");
}

void SDKTool::InterstitialAdListener::onInterstitialAdShow(std::string_view /*payload*/) {
    engine::Debug::Log("InterstitialAdShow");
    AudioManager::GetInstance().PauseMusic();
}

void SDKTool::InterstitialAdListener::onInterstitialAdClicked(std::string_view /*payload*/) {
    engine::Debug::Log("InterstitialAdClick");
}

void SDKTool::InterstitialAdListener::onInterstitialAdClose(std::string_view /*payload*/) {
    engine::Debug::Log("InterstitialAdClose");
    AudioManager::GetInstance().PlayMusic("bgm_MainScene");
}

void SDKTool::SDKInit() {
    if (isInitSuccess) return;
    KestroSDK& sdk = KestroSDK::GetInstance();
    sdk.Init(
        [](const KestroNS::InitSuccessResult&) {
            engine::Debug::Log("SDKInit Success");
            SDKTool::GetInstance().isInitSuccess = true;
        },
        [](const KestroNS::InitFailedResult& result) {
            engine::Debug::LogError("SDKInit Failed msg:" + result.message);
        });
    sdk.SetClientListener(std::make_unique<ClientListener>());
    sdk.SetRewardedVideoAdListener(std::make_unique<RewardedVideoAdListener>());
}

bool SDKTool::HasVideo(std::string_view placement) {
    return GameManager::GetInstance().removeAds || KestroSDK::GetInstance().HasRewardedVideoAd(placement);
}

void SDKTool::ShowVideo(std::function<void()> action, std::string_view placement) {
    if (!action) throw engine::Fault("ShowVideo needs a reward action");
    videoCallback = std::move(action);
    if (GameManager::GetInstance().removeAds) {
        CreditVideo(true);
        return;
    }
    KestroSDK::GetInstance().ShowRewardedVideoAd(placement);
}

bool SDKTool::OfferVideo(std::string_view placement, std::function<void()> reward, std::string_view english) {
    if (!HasVideo(placement)) {
        Com_Hint::Show(LanguageManager::GetInstance().Text(english, 54), 0.3f);
        return false;
    }
    ShowVideo(std::move(reward), placement);
    return true;
}

void SDKTool::CreditVideo(bool onlyWhileSwitchOn) {
    GameManager& manager = GameManager::GetInstance();
    manager.AddVideoCount(1);
    // A copy: the payout may start the next video, which replaces the stored action.
    const std::function<void()> action = videoCallback;
    action();
    if (onlyWhileSwitchOn && manager.switchState != 1) return;
    if (GameModel::GetInstance().specialData.step == 5) EventCenter::GetInstance().EventTrigger(CO_BTN_ANIMATION);
}

void SDKTool::UMEvent(const std::string& name, const std::string& status) {
    if (name != "Loading" && GameManager::GetInstance().switchState != 1) return;
    if (status.empty()) {
        KestroSDK::GetInstance().LogEvent(name);
    } else {
        KestroSDK::GetInstance().LogEventStatus(name, status);
    }
}

void SDKTool::PpRewardPageImpression() {
    KestroSDKUtils::GetInstance().PpRewardPageImpression();
}

void SDKTool::MoreGame() {
    KestroSDK::GetInstance().ToStore();
}

void SDKTool::ShowBanner() {
    KestroSDK::GetInstance().ShowBannerAd(KestroNS::BannerADPosition::bottomCenter);
}

void SDKTool::HideBanner() {
    KestroSDK::GetInstance().DismissBannerAd();
}

void SDKTool::ShowInterstitial(std::string_view placement) {
    KestroSDK& sdk = KestroSDK::GetInstance();
    if (sdk.HasInterstitialAd(placement)) sdk.ShowInterstitialAd(placement);
}
