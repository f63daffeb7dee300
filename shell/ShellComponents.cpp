/*
 * Enters the shell's screens and the bridge's demo screen in the component registry, each type
 * under a text name. Field adds a text name for one public member, given as a member pointer. The
 * strings and the C++ names are separate: renaming a member alone changes the pointer but leaves
 * the registered text as it was.
 */
#include "shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/KestroDemo/SDKDemoUI.h"
#include "sdk/KestroDemo/ToastTools.h"
#include "shell/CheatingDevice.h"
#include "shell/Code.h"
#include "shell/ContactUs.h"
#include "shell/ExceptionHandler.h"
#include "shell/Fps.h"
#include "shell/Loading.h"
#include "shell/MainScene.h"
#include "shell/PlatformToJudge.h"
#include "shell/RateUS.h"
#include "shell/Setting.h"

void RegisterShellComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Loading>("Loading");
    ComponentRegistry::Register<MainScene>("MainScene");
    // Setting::SoundSwitch, called from Awake, needs at least two entries in this list and throws
    // without them.
    ComponentRegistry::Register<Setting>("Setting").Field("switchs", &Setting::switchs);
    // No members are registered here, so a newly constructed RateUS starts from its class
    // defaults: starNum 5 and isConfirm false.
    ComponentRegistry::Register<RateUS>("RateUS");
    ComponentRegistry::Register<ContactUs>("ContactUs");
    ComponentRegistry::Register<Code>("Code");
    ComponentRegistry::Register<CheatingDevice>("CheatingDevice");
    ComponentRegistry::Register<ExceptionHandler>("ExceptionHandler")
        .Field("IsHandler", &ExceptionHandler::IsHandler)
        .Field("IsQuitWhenException", &ExceptionHandler::IsQuitWhenException);
    ComponentRegistry::Register<Fps>("Fps").Field("updateInterval", &Fps::updateInterval).Field("text", &Fps::text);
    ComponentRegistry::Register<PlatformToJudge>("PlatformToJudge").Field("text", &PlatformToJudge::text);

    // The bridge's demo screen: reachable only from the command line (--scene SDKDemo).
    using KestroDemo::SDKDemoUI;
    ComponentRegistry::Register<KestroDemo::ToastTools>("ToastTools").Field("text", &KestroDemo::ToastTools::text);
    // Each field is listed by hand, so a member added to SDKDemoUI has no registered name until a
    // line is added to this chain.
    ComponentRegistry::Register<SDKDemoUI>("SDKDemoUI")
        .Field("logText", &SDKDemoUI::logText)
        .Field("toastTools", &SDKDemoUI::toastTools)
        .Field("btnClearLog", &SDKDemoUI::btnClearLog)
        .Field("btnShowBanner", &SDKDemoUI::btnShowBanner)
        .Field("btnHideBanner", &SDKDemoUI::btnHideBanner)
        .Field("btnHasInterstitial", &SDKDemoUI::btnHasInterstitial)
        .Field("btnShowInterstitial", &SDKDemoUI::btnShowInterstitial)
        .Field("btnHashVideo", &SDKDemoUI::btnHashVideo)
        .Field("btnShowVideo", &SDKDemoUI::btnShowVideo)
        .Field("btnLogEvent", &SDKDemoUI::btnLogEvent)
        .Field("btnLogEventStatus", &SDKDemoUI::btnLogEventStatus)
        .Field("btnLogEventNormal", &SDKDemoUI::btnLogEventNormal)
        .Field("btnToStore", &SDKDemoUI::btnToStore);
}
