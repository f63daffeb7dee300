#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/UiScene.h"

namespace quintile::test {

/// Screens on their real templates, in a small stand-in for a scene: a canvas with the screen layer, the
/// mask and the pools. The toast gets a small template when the tree has none. A suite derives from it,
/// adds what its screens need in `BuildScene` and calls that from its constructor.
class ScreenScene : public testing::Test {
protected:
    ScreenScene() { CopyAssets(); }

    /// After a start or a restart of the game: the model is loaded and the scene is up.
    virtual void BuildScene() = 0;

    void Restart() {
        harness.Restart();
        BuildScene();
    }

    /// The game's components registered, the model loaded and the scene's layers set up; returns the canvas.
    engine::GameObject* BuildLayers() {
        RegisterGameComponents();
        GameModel::GetInstance().Init();
        engine::GameObject* canvas = MakeCanvas();
        layer = engine::GameObject::CreateUI("UILayer", canvas->GetTransform());
        engine::RectTransform* fill = layer->GetRectTransform();
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        fill->sizeDelta = {0.0f, 0.0f};
        engine::GameObject* mask = engine::GameObject::CreateUI("Mask", canvas->GetTransform());
        mask->AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
        mask->SetActive(false);
        GameManager& game = GameManager::GetInstance();
        game.uiLayer = layer;
        game.mask = mask;
        PoolManager::GetInstance().poolRoot =
            engine::GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();
        return canvas;
    }

    /// The first active object of that name.
    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
    template <class T>
    static T& Control(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object) throw engine::Fault("no active object '" + name + "'");
        T* control = object->GetComponent<T>();
        if (!control) throw engine::Fault("'" + name + "' has no such control");
        return *control;
    }
    static std::string TextOf(const std::string& name) { return Control<engine::Text>(name).text; }
    static bool Interactable(const std::string& name) { return Control<engine::Button>(name).interactable; }
    /// Screens of a template name open under the layer.
    int OpenCount(const std::string& name) const {
        int count = 0;
        for (const auto& child : layer->Children()) count += child->name == name && child->ActiveSelf() ? 1 : 0;
        return count;
    }
    /// The texts of the toasts on screen.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : layer->Children()) {
            if (child->name != "Com_Hint" || !child->ActiveSelf()) continue;
            texts.push_back(child->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text);
        }
        return texts;
    }
    bool Toasted(const std::string& text) const {
        for (const std::string& shown : Toasts()) {
            if (shown == text) return true;
        }
        return false;
    }

    void SetLanguage(int entry) {
        LanguageManager& language = LanguageManager::GetInstance();
        language.languageIndex = entry;
        language.LanguageChange();
    }
    GameDataInfo& data() { return GameModel::GetInstance().GameData(); }

    AssetFolder assets;
    /// Events sent while a suite has it registered.
    RecordingAnalytics analytics;
    engine::testing::Harness harness{assets.Root()};
    engine::GameObject* layer = nullptr;

private:
    void CopyAssets() {
        const std::filesystem::path source = std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets";
        std::filesystem::copy(source / "Android", assets.Root() / "Android", std::filesystem::copy_options::recursive);
        std::filesystem::copy(source / "Resources", assets.ResourcesFolder(), std::filesystem::copy_options::recursive);
        const std::filesystem::path prefab = assets.Bundle("prefab");
        if (!std::filesystem::exists(prefab / "Com_Hint.json")) {
            AssetFolder::WriteText(prefab / "Com_Hint.json", R"({
                "name": "Com_Hint", "rect": {"size": [600, 120]}, "components": [{"type": "Com_Hint"}],
                "children": [
                    {"name": "Text", "components": [{"type": "Text"}]},
                    {"name": "Pos", "rect": {"position": [0, 300]}, "components": [{"type": "Image"}]}
                ]})");
        }
    }
};

}  // namespace quintile::test
