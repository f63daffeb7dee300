#pragma once

#include "sdk/KestroBase.h"

namespace KestroNS {

/// The bridge without the plugin: events and errors go to the log as plain lines, every ad is
/// available and answers at once through the registered listener (shown, clicked, rewarded, closed),
/// init succeeds at once, and the remote switch is reported off after 1.5 s and on after 8 s of game
/// time, straight to the client listener registered at that moment.
class KestroEditor : public KestroBase {
public:
    KestroEditor() = default;

    void Init(InitSuccessCallback success, InitFailedCallback failure) override;
    /// Stores the listener; a pending switch report is not replayed.
    void SetClientListener(std::unique_ptr<KestroClientListener> listener) override;
    void SetBannerAdListener(std::unique_ptr<KestroBannerAdListener> listener) override;
    void ShowBannerAd(BannerADPosition position) override;
    void DismissBannerAd() override;
    void SetInterstitialAdListener(std::unique_ptr<KestroInterstitialAdListener> listener) override;
    [[nodiscard]] bool HasInterstitialAd(std::string_view placement) override;
    void ShowInterstitialAd(std::string_view placement) override;
    void SetRewardedVideoAdListener(std::unique_ptr<KestroRewardedVideoAdListener> listener) override;
    [[nodiscard]] bool HasRewardedVideoAd(std::string_view placement) override;
    void ShowRewardedVideoAd(std::string_view placement) override;
    void LogEvent(std::string_view name) override;
    void LogEventStatus(std::string_view name, std::string_view value) override;
    void LogEventNormal(std::string_view name, const Parameters& parameters) override;
    void ReportError(std::string_view message, std::string_view title) override;
    void ToStore() override;
};

}  // namespace KestroNS
