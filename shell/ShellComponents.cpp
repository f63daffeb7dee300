#include "shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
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
    ComponentRegistry::Register<Setting>("Setting").Field("switchs", &Setting::switchs);
    ComponentRegistry::Register<RateUS>("RateUS");
    ComponentRegistry::Register<ContactUs>("ContactUs");
    ComponentRegistry::Register<Code>("Code");
    ComponentRegistry::Register<CheatingDevice>("CheatingDevice");
    ComponentRegistry::Register<ExceptionHandler>("ExceptionHandler")
        .Field("IsHandler", &ExceptionHandler::IsHandler)
        .Field("IsQuitWhenException", &ExceptionHandler::IsQuitWhenException);
    ComponentRegistry::Register<Fps>("Fps").Field("updateInterval", &Fps::updateInterval).Field("text", &Fps::text);
    ComponentRegistry::Register<PlatformToJudge>("PlatformToJudge").Field("text", &PlatformToJudge::text);
}
