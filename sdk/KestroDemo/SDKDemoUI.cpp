/*
 * Drives a test screen that calls the SDK from buttons and shows the results in an on-screen log.
 * Awake starts the SDK and registers listeners, and Start ties each button to its handler.
 * Handlers write through LogPrint and Toast on their own object, while SDK callbacks and listeners
 * go through the static Print, which finds the live screen in INSTANCE.
 */
#include "sdk/KestroDemo/SDKDemoUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Fault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/KestroDemo/ToastTools.h"
#include "sdk/KestroSDK.h"
#include "sdk/KestroSDKUtils.h"

namespace KestroDemo {

namespace {

constexpr std::string_view testEvent = "kesstro_sdk_test";

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Builds a log line such as "[BannerAdListener] onBannerShow: abc" for the payload "abc".
std::string Line(std::string_view listener, std::string_view operation, std::string_view payload) {
    std::string line = "[";
    line.append(listener).append("] ").append(operation).append(": ").append(payload);
    return line;
}

}  // namespace

KestroNS::KestroBase::Parameters SDKDemoUI::TestParameters() {
    KestroNS::KestroBase::Parameters parameters;
    parameters.Add("aaa", "bbb");
    parameters.Add("ccc", "ddd");
    return parameters;
}

// Passes the address of each pointer field so that the map can rewrite the field itself. A new
// button has to be listed both here and in Start.
void SDKDemoUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(logText);
    map.Remap(toastTools);
    for (engine::Button** button :
         {&btnClearLog, &btnShowBanner, &btnHideBanner, &btnHasInterstitial, &btnShowInterstitial, &btnHashVideo,
          &btnShowVideo, &btnLogEvent, &btnLogEventStatus, &btnLogEventNormal, &btnToStore}) {
        map.Remap(*button);
    }
}

void SDKDemoUI::Awake() {
    // Set before the SDK calls, since init results and a replayed switch report print through
    // INSTANCE and would otherwise be lost.
    INSTANCE = this;
    auto& sdk = KestroNS::KestroSDK::GetInstance();
    sdk.Init([](const KestroNS::InitSuccessResult&) { Print("init success"); },
             [](const KestroNS::InitFailedResult& result) { Print("init failed msg: " + result.message); });
    // This call may run onStuffTurnChanged at once when a switch report is pending, so the log
    // label must already be assigned.
    sdk.SetClientListener(std::make_unique<MyKestroClientListener>());
    sdk.SetBannerAdListener(std::make_unique<MyKestroBannerAdListener>());
    sdk.SetInterstitialAdListener(std::make_unique<MyKestroInterstitialAdListener>());
    sdk.SetRewardedVideoAdListener(std::make_unique<MyKestroRewardedVideoAdListener>());
}

void SDKDemoUI::Start() {
    const std::pair<engine::Button*, void (SDKDemoUI::*)()> handlers[] = {
        {btnClearLog, &SDKDemoUI::ClearLog},
        {btnShowBanner, &SDKDemoUI::ShowBanner},
        {btnHideBanner, &SDKDemoUI::HideBanner},
        {btnHasInterstitial, &SDKDemoUI::HasInterstitial},
        {btnShowInterstitial, &SDKDemoUI::ShowInterstitial},
        {btnHashVideo, &SDKDemoUI::HasVideo},
        {btnShowVideo, &SDKDemoUI::ShowVideo},
        {btnLogEvent, &SDKDemoUI::LogEvent},
        {btnLogEventStatus, &SDKDemoUI::LogEventStatus},
        {btnLogEventNormal, &SDKDemoUI::LogEventNormal},
        {btnToStore, &SDKDemoUI::ToStore},
    };
    for (const auto& [button, handler] : handlers) {
        // An unassigned button stops the setup with a fault that names the object; buttons earlier
        // in the table are already connected by then.
        if (!button) throw engine::MissingReferenceFault("SDKDemoUI on '" + Name() + "' misses a button");
        // The handler is copied under its own name because structured bindings could not be
        // captured directly before C++20.
        button->onClick.AddListener([this, handler = handler] { (this->*handler)(); }, this);
    }
}

void SDKDemoUI::OnDestroy() {
    // A newer screen may have taken INSTANCE over, and it must stay registered when an older one
    // goes.
    if (INSTANCE == this) INSTANCE = nullptr;
}

// The callbacks hold no pointer to the screen, so one that arrives after it is destroyed finds
// INSTANCE null and its line is dropped.
void SDKDemoUI::Print(const std::string& line) {
    if (INSTANCE) INSTANCE->LogPrint(line);
}

// Grows the label by one lineHeight per call, then appends the text after a line break. Three
// calls add three line heights, however long the lines are.
void SDKDemoUI::LogPrint(const std::string& line) {
    if (!logText) throw engine::MissingReferenceFault("SDKDemoUI on '" + Name() + "' has no log label");
    engine::RectTransform* rect = logText->GetGameObject()->GetRectTransform();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect->GetRect().height + lineHeight);
    logText->text += "\n" + line;
}

void SDKDemoUI::Toast(const std::string& message) {
    if (!toastTools) throw engine::MissingReferenceFault("SDKDemoUI on '" + Name() + "' has no toast");
    toastTools->Toast(message);
}

// Resets the height along with the text; otherwise the label would keep the size built up by
// LogPrint.
void SDKDemoUI::ClearLog() {
    logText->text.clear();
    logText->GetGameObject()->GetRectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                                            clearedHeight);
}

// The toast and the log line come before the SDK call, so they show even if that call throws.
void SDKDemoUI::ShowBanner() {
    Toast("show Banner");
    LogPrint("show banner");
    KestroNS::KestroSDK::GetInstance().ShowBannerAd(KestroNS::BannerADPosition::bottomCenter);
}

void SDKDemoUI::HideBanner() {
    Toast("hide Banner");
    LogPrint("hide banner");
    KestroNS::KestroSDK::GetInstance().DismissBannerAd();
}

// Asks first, because both the log line and the toast show the answer.
void SDKDemoUI::HasInterstitial() {
    const bool has = KestroNS::KestroSDK::GetInstance().HasInterstitialAd(GAME_ENTRY);
    LogPrint("HasInterstitialAd + " + TrueFalse(has));
    Toast(TrueFalse(has));
}

// Requests the ad without checking HasInterstitialAd; the outcome shows up later through the
// interstitial listener's lines.
void SDKDemoUI::ShowInterstitial() {
    Toast("show InterstitialAd");
    LogPrint("show InterstitialAd");
    KestroNS::KestroSDK::GetInstance().ShowInterstitialAd(GAME_ENTRY);
}

void SDKDemoUI::HasVideo() {
    const bool has = KestroNS::KestroSDK::GetInstance().HasRewardedVideoAd(GAME_ENTRY);
    LogPrint("Has Video + " + TrueFalse(has));
    Toast(TrueFalse(has));
}

// Start, click, reward and close come back as separate listener messages, not as a result of this
// call.
void SDKDemoUI::ShowVideo() {
    Toast("show video");
    LogPrint("showRewardedVideoAd");
    KestroNS::KestroSDK::GetInstance().ShowRewardedVideoAd(GAME_ENTRY);
}

// The log line follows the call here, so it appears only when the call returned without throwing.
void SDKDemoUI::LogEvent() {
    Toast("log event");
    KestroNS::KestroSDK::GetInstance().LogEvent(testEvent);
    LogPrint("LogEvent name: " + std::string(testEvent));
}

void SDKDemoUI::LogEventStatus() {
    Toast("log status");
    KestroNS::KestroSDK::GetInstance().LogEventStatus(testEvent, "test");
    LogPrint("LogEventStatus name: " + std::string(testEvent) + " value: test");
}

// The same parameters are sent and printed, so the log shows the JSON text
// {"aaa":"bbb","ccc":"ddd"} after the "$".
void SDKDemoUI::LogEventNormal() {
    Toast("log event normal");
    const auto parameters = TestParameters();
    KestroNS::KestroSDK::GetInstance().LogEventNormal(testEvent, parameters);
    LogPrint("logEventNormal name: " + std::string(testEvent) + " value: $" +
             KestroNS::KestroBase::ToJsonText(parameters));
}

void SDKDemoUI::ToStore() {
    Toast("to store");
    LogPrint("to store");
    KestroNS::KestroSDK::GetInstance().ToStore();
}

// Turning on logs two events, each confirmed by a line, before the state itself is printed;
// turning off prints only the state. A pending report replayed to a new listener takes the same
// path, so it logs the events again.
void SDKDemoUI::MyKestroClientListener::onStuffTurnChanged(bool on) {
    if (on) {
        KestroNS::KestroSDKUtils::GetInstance().PpClientOpen();
        Print("LogEvent PpClientOpen");
        KestroNS::KestroSDKUtils::GetInstance().PpHomePageImpression();
        Print("LogEvent PpHomePageImpression");
    }
    Print("[Listener] onStuffTurnChanged: " + TrueFalse(on));
}

// Like the other ad listener methods below, it only prints, and an empty payload leaves nothing
// after the colon.
void SDKDemoUI::MyKestroBannerAdListener::onBannerShow(std::string_view payload) {
    Print(Line("BannerAdListener", "onBannerShow", payload));
}
void SDKDemoUI::MyKestroBannerAdListener::onBannerClicked(std::string_view payload) {
    Print(Line("BannerAdListener", "onBannerClicked", payload));
}
void SDKDemoUI::MyKestroBannerAdListener::onBannerClose(std::string_view payload) {
    Print(Line("BannerAdListener", "onBannerClose", payload));
}

void SDKDemoUI::MyKestroInterstitialAdListener::onInterstitialAdShow(std::string_view payload) {
    Print(Line("InterstitialAdListener", "onInterstitialAdShow", payload));
}
void SDKDemoUI::MyKestroInterstitialAdListener::onInterstitialAdClicked(std::string_view payload) {
    Print(Line("InterstitialAdListener", "onInterstitialAdClicked", payload));
}
void SDKDemoUI::MyKestroInterstitialAdListener::onInterstitialAdClose(std::string_view payload) {
    Print(Line("InterstitialAdListener", "onInterstitialAdClose", payload));
}

void SDKDemoUI::MyKestroRewardedVideoAdListener::onRewardedVideoAdPlayStart(std::string_view payload) {
    Print(Line("RewardedVideoAdListener", "onRewardedVideoAdPlayStart", payload));
}
void SDKDemoUI::MyKestroRewardedVideoAdListener::onRewardedVideoAdClosed(std::string_view payload) {
    Print(Line("RewardedVideoAdListener", "onRewardedVideoAdClosed", payload));
}
void SDKDemoUI::MyKestroRewardedVideoAdListener::onRewardedVideoAdPlayClicked(std::string_view payload) {
    Print(Line("RewardedVideoAdListener", "onRewardedVideoAdPlayClicked", payload));
}
// Arrives as a message of its own, apart from the close; this screen prints it and grants nothing.
void SDKDemoUI::MyKestroRewardedVideoAdListener::onReward(std::string_view payload) {
    Print(Line("RewardedVideoAdListener", "onReward", payload));
}

}  // namespace KestroDemo
