#include "engine/platform/Application.h"

#include "engine/runtime/Engine.h"

namespace engine {

void Application::Quit() {
    Engine::Current().Quit();
}

}  // namespace engine
