/*
 * Turns each bridge operation into one static Java call, with text copied into owned strings and
 * parameters packed as JSON. Calls that ask a question return their answer directly, while later
 * events arrive as messages at KestroCallbackManager, whose shared state holds the callbacks and
 * listeners stored here.
 */
#include "sdk/KestroAndroid.h"

#include "engine/platform/JavaBridge.h"
#include "sdk/KestroCallbackManager.h"

namespace KestroNS {

namespace {

using engine::JavaBridge;

// A view does not own its characters, so the call arguments get a copy of their own.
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

// The callbacks are stored before the plugin starts, because the init messages look them up on
// arrival and are dropped if the slots are empty.
void KestroAndroid::Init(InitSuccessCallback success, InitFailedCallback failure) {
    auto& state = KestroCallbackManager::State();
    state.initSuccessResultDelegate = std::move(success);
    state.initFailedResultDelegate = std::move(failure);
    LogVersion();
    KestroCallbackManager::SdkLog("[KestroAndroid ] _init");
    JavaBridge::CallStatic(pluginClassName, "init", {Text(sdkVersion)});
}

// Goes through the manager's own setter, unlike the ad listeners, which are plain slot assignments
// with nothing to replay.
void KestroAndroid::SetClientListener(std::unique_ptr<KestroClientListener> listener) {
    KestroCallbackManager::SetKestroClientListener(std::move(listener));
}

void KestroAndroid::SetBannerAdListener(std::unique_ptr<KestroBannerAdListener> listener) {
    KestroCallbackManager::State().kestroBannerAdListener = std::move(listener);
}

void KestroAndroid::ShowBannerAd(BannerADPosition position) {
    // The enum crosses as its number, so bottomCenter arrives as 1.
    JavaBridge::CallStatic(pluginClassName, "showBannerAd", {static_cast<int>(position)});
}

void KestroAndroid::DismissBannerAd() {
    JavaBridge::CallStatic(pluginClassName, "dismissBannerAd");
}

void KestroAndroid::SetInterstitialAdListener(std::unique_ptr<KestroInterstitialAdListener> listener) {
    KestroCallbackManager::State().kestroInterstitialAdListener = std::move(listener);
}

bool KestroAndroid::HasInterstitialAd(std::string_view placement) {
    return JavaBridge::CallStaticBool(pluginClassName, "hasInterstitialAd", {Text(placement)});
}

void KestroAndroid::ShowInterstitialAd(std::string_view placement) {
    JavaBridge::CallStatic(pluginClassName, "showInterstitialAd", {Text(placement)});
}

void KestroAndroid::SetRewardedVideoAdListener(std::unique_ptr<KestroRewardedVideoAdListener> listener) {
    KestroCallbackManager::State().kestroRewardedVideoAdListener = std::move(listener);
}

bool KestroAndroid::HasRewardedVideoAd(std::string_view placement) {
    return JavaBridge::CallStaticBool(pluginClassName, "hasRewardedVideoAd", {Text(placement)});
}

void KestroAndroid::ShowRewardedVideoAd(std::string_view placement) {
    JavaBridge::CallStatic(pluginClassName, "showRewardedVideoAd", {Text(placement)});
}

void KestroAndroid::LogEvent(std::string_view name) {
    JavaBridge::CallStatic(pluginClassName, "logEvent", {Text(name)});
}

void KestroAndroid::LogEventStatus(std::string_view name, std::string_view value) {
    JavaBridge::CallStatic(pluginClassName, "logEventStatus", {Text(name), Text(value)});
}

void KestroAndroid::LogEventNormal(std::string_view name, const Parameters& parameters) {
    JavaBridge::CallStatic(pluginClassName, "logEventNormal", {Text(name), ToJsonText(parameters)});
}

// The title is dropped here; the messages forwarded from the log already begin with it.
void KestroAndroid::ReportError(std::string_view message, std::string_view /*title*/) {
    JavaBridge::CallStatic(pluginClassName, "reportError", {Text(message)});
}

void KestroAndroid::ToStore() {
    JavaBridge::CallStatic(pluginClassName, "toStore");
}

}  // namespace KestroNS
