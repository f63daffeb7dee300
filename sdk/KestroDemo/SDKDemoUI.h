#pragma once

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "sdk/KestroBannerAdListener.h"
#include "sdk/KestroBase.h"
#include "sdk/KestroClientListener.h"
#include "sdk/KestroInterstitialAdListener.h"
#include "sdk/KestroRewardedVideoAdListener.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace KestroDemo {

class ToastTools;

/// A developer's test screen for the ad and analytics bridge: one button per operation, a toast and a
/// growing log of what was called and what the bridge's listeners heard. It talks to the bridge directly.
class SDKDemoUI : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SDKDemoUI>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    /// The live screen; nothing once it is gone.
    static inline SDKDemoUI* INSTANCE = nullptr;
    static constexpr std::string_view GAME_ENTRY = "game";
    static constexpr float lineHeight = 22.0f;
    static constexpr float clearedHeight = 100.0f;

    /// Reports the switch; when it is on it also sends the PayPal funnel's first two events.
    class MyKestroClientListener : public KestroNS::KestroClientListener {
    public:
        void onStuffTurnChanged(bool on) override;
    };
    class MyKestroBannerAdListener : public KestroNS::KestroBannerAdListener {
    public:
        void onBannerShow(std::string_view payload) override;
        void onBannerClicked(std::string_view payload) override;
        void onBannerClose(std::string_view payload) override;
    };
    class MyKestroInterstitialAdListener : public KestroNS::KestroInterstitialAdListener {
    public:
        void onInterstitialAdShow(std::string_view payload) override;
        void onInterstitialAdClicked(std::string_view payload) override;
        void onInterstitialAdClose(std::string_view payload) override;
    };
    class MyKestroRewardedVideoAdListener : public KestroNS::KestroRewardedVideoAdListener {
    public:
        void onRewardedVideoAdPlayStart(std::string_view payload) override;
        void onRewardedVideoAdClosed(std::string_view payload) override;
        void onRewardedVideoAdPlayClicked(std::string_view payload) override;
        void onReward(std::string_view payload) override;
    };

    /// The parameters of the sample parameter event.
    static KestroNS::KestroBase::Parameters TestParameters();
    /// A listener's line, on the live screen's log; nothing when no screen is live.
    static void Print(const std::string& line);

    /// Appends a line to the log, which grows by one line's height.
    void LogPrint(const std::string& line);
    void Toast(const std::string& message);

    engine::Text* logText = nullptr;
    ToastTools* toastTools = nullptr;
    engine::Button* btnClearLog = nullptr;
    engine::Button* btnShowBanner = nullptr;
    engine::Button* btnHideBanner = nullptr;
    engine::Button* btnHasInterstitial = nullptr;
    engine::Button* btnShowInterstitial = nullptr;
    engine::Button* btnHashVideo = nullptr;
    engine::Button* btnShowVideo = nullptr;
    engine::Button* btnLogEvent = nullptr;
    engine::Button* btnLogEventStatus = nullptr;
    engine::Button* btnLogEventNormal = nullptr;
    engine::Button* btnToStore = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearLog();
    void ShowBanner();
    void HideBanner();
    void HasInterstitial();
    void ShowInterstitial();
    void HasVideo();
    void ShowVideo();
    void LogEvent();
    void LogEventStatus();
    void LogEventNormal();
    void ToStore();
};

}  // namespace KestroDemo
