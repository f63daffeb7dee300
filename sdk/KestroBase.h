#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/OrderedDictionary.h"
#include "sdk/BannerADPosition.h"
#include "sdk/InitFailedResult.h"
#include "sdk/InitSuccessResult.h"
#include "sdk/KestroBannerAdListener.h"
#include "sdk/KestroClientListener.h"
#include "sdk/KestroInterstitialAdListener.h"
#include "sdk/KestroRewardedVideoAdListener.h"

namespace KestroNS {

/// The ad and analytics bridge: sixteen operations that either the plugin (`KestroAndroid`) or the
/// offline stand-in (`KestroEditor`) carries out. Registered listeners are owned by the callback
/// manager; registering again replaces (and destroys) the previous one.
///
/// Making the first bridge of a run also makes the callback component that receives the plugin's
/// messages, unless one is already live.
class KestroBase {
public:
    using Parameters = engine::OrderedDictionary<std::string, std::string>;
    using InitSuccessCallback = std::function<void(const InitSuccessResult&)>;
    using InitFailedCallback = std::function<void(const InitFailedResult&)>;

    static constexpr std::string_view sdkVersion = "1.0.8";

    virtual ~KestroBase() = default;
    KestroBase(const KestroBase&) = delete;
    KestroBase& operator=(const KestroBase&) = delete;

    virtual void Init(InitSuccessCallback success, InitFailedCallback failure) = 0;
    virtual void SetClientListener(std::unique_ptr<KestroClientListener> listener) = 0;
    virtual void SetBannerAdListener(std::unique_ptr<KestroBannerAdListener> listener) = 0;
    virtual void ShowBannerAd(BannerADPosition position) = 0;
    virtual void DismissBannerAd() = 0;
    virtual void SetInterstitialAdListener(std::unique_ptr<KestroInterstitialAdListener> listener) = 0;
    [[nodiscard]] virtual bool HasInterstitialAd(std::string_view placement) = 0;
    virtual void ShowInterstitialAd(std::string_view placement) = 0;
    virtual void SetRewardedVideoAdListener(std::unique_ptr<KestroRewardedVideoAdListener> listener) = 0;
    [[nodiscard]] virtual bool HasRewardedVideoAd(std::string_view placement) = 0;
    virtual void ShowRewardedVideoAd(std::string_view placement) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEventStatus(std::string_view name, std::string_view value) = 0;
    virtual void LogEventNormal(std::string_view name, const Parameters& parameters) = 0;
    virtual void ReportError(std::string_view message, std::string_view title) = 0;
    virtual void ToStore() = 0;

    /// Sends this bridge layer's and the engine's versions through `LogEventNormal`.
    void LogVersion();
    /// Makes the object "KestroCallbackManager" with its component.
    static void InitCallbackManager();
    /// The parameters as one compact JSON object, keys in insertion order.
    static std::string ToJsonText(const Parameters& parameters);

protected:
    KestroBase();
};

}  // namespace KestroNS
