#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/BaseManager.h"
#include "model/Analytics.h"
#include "sdk/KestroBannerAdListener.h"
#include "sdk/KestroClientListener.h"
#include "sdk/KestroInterstitialAdListener.h"
#include "sdk/KestroRewardedVideoAdListener.h"

/// The game's one door to the ad and analytics bridge: starts it once, turns the remote switch into
/// `GameManager::switchState` and `SWITCH_CHANGE`, offers and credits rewarded videos, gates the
/// analytics and opens the store page. It is the player data's `Analytics` from its making on.
/// Main thread only.
class SDKTool : public BaseManager<SDKTool>, public Analytics {
public:
    SDKTool();
    ~SDKTool() override;
    SDKTool(const SDKTool&) = delete;
    SDKTool& operator=(const SDKTool&) = delete;

    /// Raises the switch on the first report of on; reports of off change nothing.
    class ClientListener : public KestroNS::KestroClientListener {
    public:
        void onStuffTurnChanged(bool on) override;
        void onBindSuccess();
    };

    /// Credits the stored reward action when a video closes after its reward.
    class RewardedVideoAdListener : public KestroNS::KestroRewardedVideoAdListener {
    public:
        void onRewardedVideoAdPlayStart(std::string_view payload) override;
        void onRewardedVideoAdClosed(std::string_view payload) override;
        void onRewardedVideoAdPlayClicked(std::string_view payload) override;
        void onReward(std::string_view payload) override;
    };

    /// Logs only; nothing registers it.
    class BannerAdListener : public KestroNS::KestroBannerAdListener {
    public:
        void onBannerShow(std::string_view payload) override;
        void onBannerClicked(std::string_view payload) override;
        void onBannerClose(std::string_view payload) override;
    };

    /// Logs, and pauses the music while the ad shows; nothing registers it.
    class InterstitialAdListener : public KestroNS::KestroInterstitialAdListener {
    public:
        void onInterstitialAdShow(std::string_view payload) override;
        void onInterstitialAdClicked(std::string_view payload) override;
        void onInterstitialAdClose(std::string_view payload) override;
    };

    /// Starts the bridge and registers the client and rewarded-video listeners; nothing once the
    /// bridge has confirmed its init.
    void SDKInit();
    /// True in ad-free mode, otherwise whether the bridge has a video for `placement`.
    [[nodiscard]] bool HasVideo(std::string_view placement);
    /// Shows a video for `placement`; `action` (required) is the payout once the video is watched. In
    /// ad-free mode the video counts as watched at once.
    void ShowVideo(std::function<void()> action, std::string_view placement);
    /// What every screen that offers a video does: shows one for `placement` with `reward` as its payout,
    /// or, when none is ready, the 0.3 s toast `english` (entries 0 and 5) or text line 54. Returns whether
    /// a video was shown. The payout may run after the screen that asked has gone.
    bool OfferVideo(std::string_view placement, std::function<void()> reward,
                    std::string_view english = "video is loading,Please wait");
    /// The analytics gate: only "Loading" passes until the switch is on. An empty status sends a plain
    /// event, any other a status event.
    void UMEvent(const std::string& name, const std::string& status) override;
    void PpRewardPageImpression();
    /// Opens the store page.
    void MoreGame();
    void ShowBanner();
    void HideBanner();
    /// Shows an interstitial when the bridge has one for `placement`.
    void ShowInterstitial(std::string_view placement);

    std::function<void()> videoCallback;
    bool isReward = false;
    bool isInitSuccess = false;

private:
    /// Counts the watched video, pays it out and flags the special activity's button.
    void CreditVideo(bool onlyWhileSwitchOn);
};
