#pragma once

#include <functional>
#include <string>

#include "core/BaseManager.h"
#include "core/SceneCanvas.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

class GameScene;
class MainScene;

/// Run-time state that screens share during one run and that is never saved: the remote switch, the
/// current scene's roots, the flags of a move in progress, the pending pop-up gift and the fly targets.
/// Scene fields are weak: they read empty once their scene is gone. It is the framework's scene canvas
/// (screen ratio, UI layer, mask) from its making on.
class GameManager : public BaseManager<GameManager>, public SceneCanvas {
public:
    GameManager();

    int switchState = -1;
    engine::WeakRef<engine::GameObject> spareObj;
    engine::WeakRef<engine::RectTransform> topUp;
    std::string sceneName;
    std::string spareText;
    bool removeAds = false;
    engine::WeakRef<GameScene> gameScene;
    engine::WeakRef<MainScene> mainScene;
    engine::WeakRef<engine::RectTransform> curElement;
    bool isOperating = false;
    bool showGift = false;
    bool isPlay = false;
    bool propUsing = false;
    bool specialShown = false;
    std::string giftSource;
    bool isBind = false;
    engine::WeakRef<engine::RectTransform> amzBtn;
    engine::WeakRef<engine::RectTransform> paypalBtn;
    engine::WeakRef<engine::RectTransform> goldBtn;
    engine::WeakRef<engine::RectTransform> cashOutBtn;

    /// Opens a screen: a copy of the template of that name in bundle "prefab" under `parent`, by default
    /// `uiLayer`. Its creation step runs inside this call.
    engine::GameObject* ShowGameObject(const std::string& templateName, engine::Transform* parent = nullptr);
    /// The same; then `init` gets the screen's T component, after its creation step and before its
    /// first frame. With an `init`, a template without a T is a fault.
    template <class T>
    void ShowGameObject(const std::string& templateName, const std::function<void(T&)>& init,
                        engine::Transform* parent = nullptr);
    /// Opens the screen of that template unless an object of that name (a screen keeps its template's
    /// name) is present; nothing (null) then.
    engine::GameObject* ShowGameObjectUnlessPresent(const std::string& templateName);
    /// The same with a template object instead of a name.
    engine::GameObject* ShowGameObject(const engine::GameObject& templateObject, engine::Transform* parent = nullptr);
    /// Stores a fly target by the button's object name; other names are ignored.
    void SetGameObject(const std::string& objectName, engine::RectTransform* node);
    /// Credits watched videos and saves them; at 40 videos in the special activity's step 3 it opens the
    /// activity pop-up (once per run), in step 5 it counts one video after the cash-out request.
    void AddVideoCount(int videos);
    /// Developer time shift: every running timer (ladder stages, the special activity, the PayPal unlock
    /// reference, the phone prize) ends one day earlier.
    void SubCDTime();

private:
    engine::Transform* UiLayerOr(engine::Transform* parent) const;
};

template <class T>
void GameManager::ShowGameObject(const std::string& templateName, const std::function<void(T&)>& init,
                                 engine::Transform* parent) {
    engine::GameObject* screen = ShowGameObject(templateName, parent);
    if (!init) return;
    T* component = screen->GetComponent<T>();
    if (!component) throw engine::Fault("screen '" + templateName + "' has no component of the asked type");
    init(*component);
}
