#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/CoreComponents.h"
#include "core/JsonMgr.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Binding.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/ModelComponents.h"
#include "rewards/RewardCommon.h"
#include "rewards/RewardsComponents.h"
#include "sdk/KestroEditor.h"
#include "sdk/KestroSDK.h"
#include "sdk/SdkComponents.h"
#include "tests/sdk/PluginCalls.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"
#include "text/TextComponents.h"

namespace quintile::test {

/// The reward screens on their real templates, in a small stand-in for a scene: a canvas with the
/// screen layer, the mask, the pools and the three balance buttons with their icons and counters.
/// Sprites the art kit has not made yet are stood in for by plain pictures; the toast gets a small
/// template when the tree has none.
class RewardScene : public testing::Test {
protected:
    RewardScene() {
        CopyAssets();
        BuildScene();
    }

    /// After a start or a restart of the game: the model is loaded and the scene is up.
    void BuildScene() {
        RegisterCoreComponents();
        RegisterModelComponents();
        RegisterSdkComponents();
        RegisterTextComponents();
        RegisterRewardsComponents();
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
        game.sceneName = "Game";
        PoolManager::GetInstance().poolRoot =
            engine::GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();
        const engine::Vector2 spots[] = {{100, 1800}, {400, 1800}, {700, 1800}};
        const char* names[][2] = {{"Paypal_Btn", "Paypal_Num"}, {"Amz_Btn", "Amz_Num"}, {"Gold_Btn", "Gold_Num"}};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* button = MakeBox(names[i][0], canvas, spots[i], {250, 100});
            button->AddComponent<Binding>();
            MakeBox("Icon", button, {0, 0}, {80, 80})->AddComponent<engine::Image>();
            MakeBox(names[i][1], button, {90, 0}, {160, 100})->AddComponent<engine::Text>();
        }
    }

    void Restart() {
        harness.Restart();
        BuildScene();
    }

    engine::Text& Counter(const std::string& name) const {
        return *engine::GameObject::Find(name)->GetComponent<engine::Text>();
    }
    /// The first active object of that name under the screen layer.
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
    /// The text of every toast shown so far.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& child : layer->Children()) {
            if (child->name != "Com_Hint" || !child->ActiveSelf()) continue;
            texts.push_back(child->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text);
        }
        return texts;
    }
    /// The saved main record, as a restart would read it.
    static GameDataInfo SavedGameData() { return JsonMgr::GetInstance().LoadData<GameDataInfo>("GameData", Mapper); }
    /// A countdown label as it reads `left` before the end, give or take the second that frames took.
    static bool ShowsCountdown(const std::string& label, const std::string& prefix, engine::TimeSpan left) {
        return label == prefix + RewardCommon::Countdown(left) ||
               label == prefix + RewardCommon::Countdown(engine::TimeSpan::FromSeconds(left.TotalSeconds() - 1.0));
    }
    static bool OfflineBridge() { return std::is_base_of_v<KestroNS::KestroEditor, KestroNS::KestroSDK>; }

    void SetLanguage(int entry) {
        LanguageManager& language = LanguageManager::GetInstance();
        language.languageIndex = entry;
        language.LanguageChange();
    }

    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    PluginCalls plugin;
    engine::GameObject* layer = nullptr;
    GameDataInfo& data() { return GameModel::GetInstance().GameData(); }

private:
    void CopyAssets() {
        const std::filesystem::path source = std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets";
        std::filesystem::copy(source / "Android", assets.Root() / "Android", std::filesystem::copy_options::recursive);
        std::filesystem::copy(source / "Resources", assets.ResourcesFolder(), std::filesystem::copy_options::recursive);
        const std::filesystem::path prefab = assets.Bundle("prefab");
        const std::filesystem::path images = assets.Bundle("image");
        if (!std::filesystem::exists(prefab / "Com_Hint.json")) {
            AssetFolder::WriteText(prefab / "Com_Hint.json", R"({
                "name": "Com_Hint", "rect": {"size": [600, 120]}, "components": [{"type": "Com_Hint"}],
                "children": [
                    {"name": "Text", "components": [{"type": "Text"}]},
                    {"name": "Pos", "rect": {"position": [0, 300]}, "components": [{"type": "Image"}]}
                ]})");
        }
        const std::regex reference("\"image:([A-Za-z0-9_]+)\"");
        for (const auto& entry : std::filesystem::directory_iterator(prefab)) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string content = text.str();
            for (std::sregex_iterator it(content.begin(), content.end(), reference), end; it != end; ++it) {
                const std::filesystem::path png = images / ((*it)[1].str() + ".png");
                if (!std::filesystem::exists(png)) AssetFolder::WritePng(png, 8, 8);
            }
        }
    }
};

}  // namespace quintile::test
