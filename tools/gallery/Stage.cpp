#include "tools/gallery/Stage.h"

#include <algorithm>
#include <array>

#include "board/MaskOpacity.h"
#include "board/ReadyGo.h"
#include "engine/main/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "shell/Loading.h"

namespace gallery {

void OpenScene(std::string_view name, const std::function<void()>& prepare) {
    if (name != "Loading") {
        Loading::MeasureScreen();
        Loading::StartGame();
    }
    if (prepare) prepare();
    engine::Engine& engine = engine::Engine::Current();
    engine.Scenes().LoadScene(name);
    engine.Step(0.0f);   // the switch at the frame's end builds the scene
    engine.Step(0.02f);  // its first frame: Start and one fixed step
}

void RemoveBoardIntro() {
    ReadyGo* intro = engine::GameObject::FindObjectOfType<ReadyGo>();
    if (!intro) return;
    if (engine::GameObject* mask = intro->mask.Get()) {
        // The intro clears its mask; the pool hands the overlay out again, so it goes back dim.
        SetMaskOpacity(*mask, ReadyGo::maskOpacity);
        GameManager::GetInstance().HideMask(mask, 0.0f);
    }
    engine::Object::DestroyImmediate(intro->GetGameObject());
}

std::string_view HostScene(std::string_view templateName) {
    static constexpr std::array<std::string_view, 12> board{"AirDropLayer", "Combo", "Element",    "GiftBox",
                                                            "GuideLayer",   "PPFly", "QuestLayer", "ReadyGo",
                                                            "ReviveLayer",  "Task",  "TipsLayer",  "ToolsLayer"};
    return std::find(board.begin(), board.end(), templateName) != board.end() ? "Game" : "Main";
}

void ShowTemplate(const std::string& name) {
    if (HostScene(name) == "Game") {
        // Past the first game, whose rules page would sit under the template.
        OpenScene("Game", [] { GameModel::GetInstance().GameData().isGuide = false; });
        RemoveBoardIntro();
    } else {
        OpenScene("Main");
    }
    GameManager::GetInstance().ShowGameObject(name);
}

}  // namespace gallery
