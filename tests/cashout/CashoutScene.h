#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "cashout/CashOutCountdown.h"
#include "cashout/CashoutText.h"
#include "core/BasePanel.h"
#include "core/JsonMgr.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"
#include "tests/support/ScreenScene.h"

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
    void AddEventListener() override { countdown.AddEventListener(*this); }
    void OnDestroy() override {
        BasePanel::OnDestroy();
        countdown.Stop();
    }
};
using BoardHost = CountdownHost<CashOutCountdown::Host::Board>;
using MenuHost = CountdownHost<CashOutCountdown::Host::Menu>;

/// The cash-out screens on their real templates in the small scene, with the analytics recorded.
class CashoutScene : public ScreenScene {
protected:
    CashoutScene() { BuildScene(); }

    void BuildScene() override {
        Analytics::Register(&analytics);
        canvas = BuildLayers();
        GameManager::GetInstance().switchState = 1;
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

    static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

    /// Closes every screen at once.
    void ClearScreens() {
        std::vector<engine::GameObject*> screens;
        for (const auto& child : layer->Children()) screens.push_back(child.get());
        for (engine::GameObject* screen : screens) engine::Object::DestroyImmediate(screen);
    }

    /// The device changed language: stored times are now written in this entry's culture.
    static void SetCulture(int entry) {
        LanguageManager::GetInstance().culture = engine::Culture(engine::Culture::Names()[static_cast<size_t>(entry)]);
    }

    GameModel& model() { return GameModel::GetInstance(); }
    RedeemItemInfo& special() { return GameModel::GetInstance().PaypalDic()["Specoial"]; }
    static engine::DateTime Read(const std::string& text) { return StoredTime::Read(text); }
    template <class T>
    static T Saved(const std::string& file) {
        return JsonMgr::GetInstance().LoadData<T>(file, Mapper);
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace quintile::test
