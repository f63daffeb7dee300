#include "engine/platform/Application.h"

#include "engine/runtime/Engine.h"

namespace engine {

void Application::Quit() {
    Engine::Current().Quit();
}

std::string_view Application::Version() {
    return QUINTILE_ENGINE_VERSION;
}

}  // namespace engine
