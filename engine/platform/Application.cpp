/*
 * Passes a quit request to the current registry's frame loop, if it has one, and returns the
 * version macro.
 */
#include "engine/platform/Application.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine {

void Application::Quit() {
    if (FrameLoop* loop = ServiceRegistry::Current().Loop()) loop->Quit();
}

std::string_view Application::Version() {
    return QUINTILE_ENGINE_VERSION;
}

}  // namespace engine
