#pragma once

#include "sdk/KestroBase.h"

namespace KestroNS {

/// The bridge over the Android plugin: each operation is one static call on `pluginClassName` through
/// `engine::JavaBridge`, whose answers come back as messages to the callback component. A failed call
/// (class or method missing, plugin fault) throws `engine::JavaCallFault` to the caller; nothing here
/// catches it. `ReportError` may be called from any thread.
class KestroAndroid : public KestroBase {
public:
    static constexpr std::string_view pluginClassName = "com.kestro.android.sdk.KestroPlugin";

    KestroAndroid() = default;

    /// Stores the callbacks, sends the version report, then starts the plugin.
    void Init(InitSuccessCallback success, InitFailedCallback failure) override;
    /// Hands the listener to the callback manager, which replays a pending switch report.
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
    /// The plugin receives the message only.
    void ReportError(std::string_view message, std::string_view title) override;
    void ToStore() override;
};

}  // namespace KestroNS
