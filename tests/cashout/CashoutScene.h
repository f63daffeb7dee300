#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cashout/CashOutCountdown.h"
#include "cashout/CashoutComponents.h"
#include "cashout/CashoutText.h"
#include "cashout/StoredTime.h"
#include "core/BasePanel.h"
#include "core/CoreComponents.h"
#include "core/JsonMgr.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/ModelComponents.h"
#include "rewards/RewardsComponents.h"
#include "sdk/SdkComponents.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/UiScene.h"
#include "text/TextComponents.h"

namespace quintile::test {

/// A scene that hosts the cash-out countdown the way the board and the menu do: its button with the
/// label "CO_CD", the countdown's listeners subscribed and removed with the scene's own.
template <CashOutCountdown::Host H>
class CountdownHost : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CountdownHost>(*this); }

    CashOutCountdown countdown{H};
    int awardsRefreshes = 0;

protected:
    void Awake() override {
        BasePanel::Awake();
        const char* name = H == CashOutCountdown::Host::Board ? "CashOut_Btn" : "CO_Btn";
        countdown.Attach(*GetTransform()->Find(name)->GetGameObject(), [this] { ++awardsRefreshes; });
    }
    void AddEventListener() override { countdown.AddEventListener(); }
    void RemoveEventListener() override { countdown.RemoveEventListener(); }
    void OnDestroy() override {
        BasePanel::OnDestroy();
        countdown.Stop();
    }
};
using BoardHost = CountdownHost<CashOutCountdown::Host::Board>;
using MenuHost = CountdownHost<CashOutCountdown::Host::Menu>;

/// The cash-out screens on their real templates, in a small stand-in for a scene: a canvas with the
/// screen layer, the mask and the pools. The toast gets a small template when the tree has none.
class CashoutScene : public testing::Test {
protected:
    CashoutScene() {
        CopyAssets();
        BuildScene();
    }

    void BuildScene() {
        RegisterCoreComponents();
        RegisterModelComponents();
        RegisterSdkComponents();
        RegisterTextComponents();
        RegisterRewardsComponents();
        RegisterCashoutComponents();
        Analytics::Register(&analytics);
        GameModel::GetInstance().Init();
        GameManager& game = GameManager::GetInstance();
        game.switchState = 1;
        canvas = MakeCanvas();
        layer = engine::GameObject::CreateUI("UILayer", canvas->GetTransform());
        engine::RectTransform* fill = layer->GetRectTransform();
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        fill->sizeDelta = {0.0f, 0.0f};
        engine::GameObject* mask = engine::GameObject::CreateUI("Mask", canvas->GetTransform());
        mask->AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
        mask->SetActive(false);
        game.uiLayer = layer;
        game.mask = mask;
        PoolManager::GetInstance().poolRoot =
            engine::GameObject::CreateUI("Pools", canvas->GetTransform())->GetTransform();
    }

    void Restart() {
        harness.Restart();
        BuildScene();
    }

    /// A scene object hosting the countdown, with its cash-out button and label.
    template <class HostType>
    HostType& MakeHost() {
        engine::ComponentRegistry::Register<HostType>("CountdownHost");
        engine::GameObject* scene = engine::GameObject::CreateUI("Scene", canvas->GetTransform());
        const char* name = std::is_same_v<HostType, BoardHost> ? "CashOut_Btn" : "CO_Btn";
        engine::GameObject* button = engine::GameObject::CreateUI(name, scene->GetTransform());
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        engine::GameObject::CreateUI("CO_CD", button->GetTransform())->AddComponent<engine::Text>();
        return *scene->AddComponent<HostType>();
    }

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
    static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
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

    /// Closes every screen at once.
    void ClearScreens() {
        std::vector<engine::GameObject*> screens;
        for (const auto& child : layer->Children()) screens.push_back(child.get());
        for (engine::GameObject* screen : screens) engine::Object::DestroyImmediate(screen);
    }

    void SetLanguage(int entry) {
        LanguageManager& language = LanguageManager::GetInstance();
        language.languageIndex = entry;
        language.LanguageChange();
    }
    /// The device changed language: stored times are now written in this entry's culture.
    static void SetCulture(int entry) {
        LanguageManager::GetInstance().culture = engine::Culture(engine::Culture::Names()[static_cast<size_t>(entry)]);
    }

    GameModel& model() { return GameModel::GetInstance(); }
    GameDataInfo& data() { return GameModel::GetInstance().GameData(); }
    RedeemItemInfo& special() { return GameModel::GetInstance().PaypalDic()["Specoial"]; }
    static engine::DateTime Read(const std::string& text) { return cashout::ReadTime(text); }
    template <class T>
    static T Saved(const std::string& file) {
        return JsonMgr::GetInstance().LoadData<T>(file, Mapper);
    }

    AssetFolder assets;
    RecordingAnalytics analytics;
    engine::testing::Harness harness{assets.Root()};
    engine::GameObject* canvas = nullptr;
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
