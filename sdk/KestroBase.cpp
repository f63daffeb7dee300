#include "sdk/KestroBase.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "sdk/KestroCallbackManager.h"

namespace KestroNS {

namespace {

// Our own names for the version report: this bridge layer and the engine under it.
constexpr std::string_view bridgeTag = "quintile_sdk_bridge";
constexpr std::string_view engineTag = "quintile_engine";

void ReportVersion(KestroBase& bridge, std::string_view tag, std::string_view version) {
    KestroBase::Parameters parameters;
    parameters.Add("name", std::string(tag));
    parameters.Add("value", std::string(version));
    bridge.LogEventNormal("tarnveil_lib_ver", parameters);
}

}  // namespace

KestroBase::KestroBase() {
    if (!KestroCallbackManager::Instance()) InitCallbackManager();
}

void KestroBase::LogVersion() {
    ReportVersion(*this, bridgeTag, sdkVersion);
    ReportVersion(*this, engineTag, engine::Application::Version());
}

void KestroBase::InitCallbackManager() {
    KestroCallbackManager::SdkLog("InitCallbackManager");
    auto* component = engine::GameObject::Create(std::string(KestroCallbackManager::objectName))
                          ->AddComponent<KestroCallbackManager>();
    if (KestroCallbackManager::Instance() != component) {
        engine::Debug::LogWarning(
            "another KestroCallbackManager component is already in the scene; remove the extra copy");
    }
}

std::string KestroBase::ToJsonText(const Parameters& parameters) {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) json[key] = value;
    // A stray byte in a value must not cost the event: it is replaced, not thrown.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace KestroNS
