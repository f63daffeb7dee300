/*
 * Routes the plugin's named messages to the callbacks and listeners held in Shared, and sends
 * logged errors the other way, to the SDK. Awake registers one handler per entry of messageRoutes
 * and then the log hook; each handler logs its message and looks up the state afresh. Shared
 * belongs to the service registry and not to the component, so listeners stay registered when the
 * component goes.
 */
#include "sdk/KestroCallbackManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Messages.h"
#include "engine/platform/Ascii.h"
#include "engine/runtime/ServiceRegistry.h"
#include "sdk/KestroSDK.h"

namespace KestroNS {

namespace {

using Shared = KestroCallbackManager::Shared;

// Letter case is ignored, so "True" turns the switch on; other text, such as "1" or an empty
// payload, turns it off. Without a listener the value is marked pending for
// SetKestroClientListener to replay. The status event is logged either way.
void OnStuffTurnChanged(Shared& state, const std::string& payload) {
    const bool on = engine::Ascii::ToLower(payload) == "true";
    state.clientData.switchOn = on;
    if (state.kestroClientListener) {
        state.kestroClientListener->onStuffTurnChanged(on);
        state.clientData.isPending = false;
    } else {
        state.clientData.isPending = true;
    }
    KestroSDK::GetInstance().LogEventStatus("PayPal_turn_on", on ? "1" : "0");
}

// A message name and what to do on it. act is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct MessageRoute {
    std::string_view name;
    void (*act)(Shared& state, const std::string& payload);
};

// The listener is looked up per message, so one registered later hears the next message.
template <auto slot, auto operation>
void ToListener(Shared& state, const std::string& payload) {
    // With no listener in the slot, the message is dropped and not kept for later.
    if (auto* listener = (state.*slot).get()) (listener->*operation)(payload);
}

constexpr MessageRoute messageRoutes[] = {
    {"onPluginInitSuccess",
     [](Shared& state, const std::string&) {
         if (state.initSuccessResultDelegate) state.initSuccessResultDelegate(InitSuccessResult{});
     }},
    {"onPluginInitFailed",
     [](Shared& state, const std::string& payload) {
         // The plugin sends only text, so each failure carries the same code, 100, and the payload
         // as its message.
         if (state.initFailedResultDelegate) state.initFailedResultDelegate(InitFailedResult(100, payload));
     }},
    {"onStuffTurnChanged", &OnStuffTurnChanged},
    {"onBannerShow", &ToListener<&Shared::kestroBannerAdListener, &KestroBannerAdListener::onBannerShow>},
    {"onBannerClicked", &ToListener<&Shared::kestroBannerAdListener, &KestroBannerAdListener::onBannerClicked>},
    {"onBannerClose", &ToListener<&Shared::kestroBannerAdListener, &KestroBannerAdListener::onBannerClose>},
    {"onInterstitialAdShow",
     &ToListener<&Shared::kestroInterstitialAdListener, &KestroInterstitialAdListener::onInterstitialAdShow>},
    {"onInterstitialAdClicked",
     &ToListener<&Shared::kestroInterstitialAdListener, &KestroInterstitialAdListener::onInterstitialAdClicked>},
    {"onInterstitialAdClose",
     &ToListener<&Shared::kestroInterstitialAdListener, &KestroInterstitialAdListener::onInterstitialAdClose>},
    {"onRewardedVideoAdPlayStart",
     &ToListener<&Shared::kestroRewardedVideoAdListener, &KestroRewardedVideoAdListener::onRewardedVideoAdPlayStart>},
    {"onRewardedVideoAdPlayClicked",
     &ToListener<&Shared::kestroRewardedVideoAdListener, &KestroRewardedVideoAdListener::onRewardedVideoAdPlayClicked>},
    {"onReward", &ToListener<&Shared::kestroRewardedVideoAdListener, &KestroRewardedVideoAdListener::onReward>},
    {"onRewardedVideoAdClosed",
     &ToListener<&Shared::kestroRewardedVideoAdListener, &KestroRewardedVideoAdListener::onRewardedVideoAdClosed>},
};

// Runs on whichever thread logs: it builds its text locally and only reads the published singleton.
void OnLogReceivedCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    KestroSDK* sdk = KestroSDK::TryGetInstance();
    if (!sdk) return;
    std::string_view title;
    if (type == engine::LogType::Error) {
        title = "ERROR";
    } else if (type == engine::LogType::Exception) {
        title = "EXCEPTION";
    } else {
        // Plain log lines and warnings stop here, which includes the lines SdkLog writes for each
        // message.
        return;
    }
    // An error "x" with stack "s" becomes "ERROR: x", a line break, then "s|->EndReportError".
    std::string message(title);
    message += ": ";
    message += condition;
    message += '\n';
    message += stackTrace;
    message += "|->EndReportError";
    sdk->ReportError(message, title);
}

}  // namespace

KestroCallbackManager* KestroCallbackManager::Instance() {
    return State().instance.Get();
}

KestroCallbackManager::Shared& KestroCallbackManager::State() {
    return engine::ServiceRegistry::Current().Service<Shared>();
}

// Replaces the previous listener, and null just removes it. If "true" came in before any listener,
// the first one registered hears true at once, inside this call.
void KestroCallbackManager::SetKestroClientListener(std::unique_ptr<KestroClientListener> listener) {
    Shared& state = State();
    state.kestroClientListener = std::move(listener);
    // The pending mark stays: only a live report clears it.
    if (state.kestroClientListener && state.clientData.isPending) {
        state.kestroClientListener->onStuffTurnChanged(state.clientData.switchOn);
    }
}

void KestroCallbackManager::SdkLog(std::string_view message) {
    engine::Debug::Log(message);
}

void KestroCallbackManager::Awake() {
    Shared& state = State();
    if (state.instance) {
        // Hooked up too, a second copy would answer every message and forward every error twice.
        Destroy(this);
        return;
    }
    // Set within Awake because KestroBase compares Instance with the component it has just added
    // to detect a second copy.
    state.instance = this;
    DontDestroyOnLoad(GetGameObject());
    for (const MessageRoute& route : messageRoutes) {
        engine::Messages::AddHandler(*this, std::string(route.name), [route](const std::string& payload) {
            std::string line(logTag);
            line += ' ';
            line += route.name;
            line += "...";
            line += payload;
            SdkLog(line);
            route.act(State(), payload);
        });
    }
    logHook = engine::Debug::AddThreadedLogHook(&OnLogReceivedCallback);
}

void KestroCallbackManager::OnDestroy() {
    Shared& state = State();
    // A surplus copy is destroyed too, and must not clear the reference to the live one. Its
    // logHook is still 0, as Awake returned before hooking, so there is nothing to remove.
    if (state.instance.Get() == this) state.instance = nullptr;
    if (logHook != 0) engine::Debug::RemoveHook(logHook);
    logHook = 0;
}

}  // namespace KestroNS
