#include "sdk/KestroEditor.h"

#include "engine/runtime/Routine.h"
#include "sdk/KestroCallbackManager.h"

namespace KestroNS {

namespace {

KestroCallbackManager::Shared& State() {
    return KestroCallbackManager::State();
}

void Log(std::string_view line) {
    KestroCallbackManager::SdkLog(line);
}

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

// Straight to the listener of the moment: no cache, no log line, no switch event.
engine::Routine ReportSwitchAfter(float seconds, bool on) {
    co_await engine::WaitForSeconds(seconds);
    if (auto* listener = State().kestroClientListener.get()) listener->onStuffTurnChanged(on);
}

}  // namespace

void KestroEditor::Init(InitSuccessCallback success, InitFailedCallback /*failure*/) {
    if (success) success(InitSuccessResult{});
    KestroCallbackManager* host = KestroCallbackManager::Instance();
    if (!host) throw engine::MissingReferenceFault("the switch timers need a live KestroCallbackManager");
    host->StartCoroutine(ReportSwitchAfter(1.5f, false));
    host->StartCoroutine(ReportSwitchAfter(8.0f, true));
    LogVersion();
}

void KestroEditor::SetClientListener(std::unique_ptr<KestroClientListener> listener) {
    State().kestroClientListener = std::move(listener);
}

void KestroEditor::SetBannerAdListener(std::unique_ptr<KestroBannerAdListener> listener) {
    State().kestroBannerAdListener = std::move(listener);
}

void KestroEditor::ShowBannerAd(BannerADPosition /*position*/) {
    Log("ShowBannerAd");
    if (auto* listener = State().kestroBannerAdListener.get()) listener->onBannerShow("editor");
    if (auto* listener = State().kestroBannerAdListener.get()) listener->onBannerClicked("editor");
}

void KestroEditor::DismissBannerAd() {
    if (auto* listener = State().kestroBannerAdListener.get()) listener->onBannerClose("editor");
}

void KestroEditor::SetInterstitialAdListener(std::unique_ptr<KestroInterstitialAdListener> listener) {
    State().kestroInterstitialAdListener = std::move(listener);
}

bool KestroEditor::HasInterstitialAd(std::string_view /*placement*/) {
    return true;
}

void KestroEditor::ShowInterstitialAd(std::string_view placement) {
    Log("ShowInterstitialAd");
    // Looked up before each call: a listener may replace the registration.
    if (auto* listener = State().kestroInterstitialAdListener.get()) listener->onInterstitialAdShow(placement);
    if (auto* listener = State().kestroInterstitialAdListener.get()) listener->onInterstitialAdClicked(placement);
    if (auto* listener = State().kestroInterstitialAdListener.get()) listener->onInterstitialAdClose(placement);
}

void KestroEditor::SetRewardedVideoAdListener(std::unique_ptr<KestroRewardedVideoAdListener> listener) {
    State().kestroRewardedVideoAdListener = std::move(listener);
}

bool KestroEditor::HasRewardedVideoAd(std::string_view /*placement*/) {
    return true;
}

void KestroEditor::ShowRewardedVideoAd(std::string_view placement) {
    Log("ShowRewardVideoAd");
    const std::string copy(placement);  // the reward action may free the text the caller passed
    auto& state = State();
    if (auto* listener = state.kestroRewardedVideoAdListener.get()) listener->onRewardedVideoAdPlayStart(copy);
    if (auto* listener = state.kestroRewardedVideoAdListener.get()) listener->onRewardedVideoAdPlayClicked(copy);
    if (auto* listener = state.kestroRewardedVideoAdListener.get()) listener->onReward(copy);
    if (auto* listener = state.kestroRewardedVideoAdListener.get()) listener->onRewardedVideoAdClosed(copy);
}

void KestroEditor::LogEvent(std::string_view name) {
    Log(Join({"LogEvent name ", name}));
}

void KestroEditor::LogEventStatus(std::string_view name, std::string_view value) {
    Log(Join({"LogEventStatus name: ", name, " value: ", value}));
}

void KestroEditor::LogEventNormal(std::string_view name, const Parameters& parameters) {
    Log(Join({"LogEventNormal name: ", name, " value: ", ToJsonText(parameters)}));
}

void KestroEditor::ReportError(std::string_view message, std::string_view title) {
    Log(Join({"ReportError msg: ", message, " title: ", title}));
}

void KestroEditor::ToStore() {
    Log("toStore");
}

}  // namespace KestroNS
