#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Debug.h"
#include "sdk/ClientData.h"
#include "sdk/KestroBase.h"

namespace KestroNS {

/// The component on the persistent object "KestroCallbackManager" that receives the plugin's answers
/// as named one-text messages ("onReward", "onStuffTurnChanged", ...), hands them to the registered
/// listeners, caches the remote switch until a client listener registers, and forwards logged errors
/// and exceptions to the plugin's "reportError".
///
/// Threads: everything runs on the main thread except the error forwarding, which runs on whichever
/// thread writes the log entry and touches nothing but the `KestroSDK` singleton.
class KestroCallbackManager : public engine::Behaviour {
public:
    /// What the bridge keeps for the whole run (the running engine), whichever component is live.
    struct Shared {
        engine::WeakRef<KestroCallbackManager> instance;
        ClientData clientData;
        KestroBase::InitSuccessCallback initSuccessResultDelegate;
        KestroBase::InitFailedCallback initFailedResultDelegate;
        std::unique_ptr<KestroClientListener> kestroClientListener;
        std::unique_ptr<KestroBannerAdListener> kestroBannerAdListener;
        std::unique_ptr<KestroInterstitialAdListener> kestroInterstitialAdListener;
        std::unique_ptr<KestroRewardedVideoAdListener> kestroRewardedVideoAdListener;
    };

    static constexpr std::string_view logTag = "[KestroCallbackManager] ";
    static constexpr std::string_view objectName = "KestroCallbackManager";

    KestroCallbackManager() = default;
    KestroCallbackManager(const KestroCallbackManager& other) : Behaviour(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<KestroCallbackManager>(*this); }

    /// The live component, or nothing.
    static KestroCallbackManager* Instance();
    static Shared& State();
    /// Stores the client listener and, when a switch report is pending, replays it to the listener.
    static void SetKestroClientListener(std::unique_ptr<KestroClientListener> listener);
    /// The bridge's plain log line.
    static void SdkLog(std::string_view message);

protected:
    /// The first component becomes `Instance`, persists and takes the messages and the log hook; a
    /// later one removes itself.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Debug::HookId logHook = 0;
};

}  // namespace KestroNS
