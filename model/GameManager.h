#pragma once

#include <string>

#include "core/BaseManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

class GameScene;
class MainScene;

/// Run-time state that screens share during one run and that is never saved: the remote switch, the
/// current scene's roots, the flags of a move in progress, the pending pop-up gift and the fly targets.
/// Scene fields are weak: they read empty once their scene is gone.
class GameManager : public BaseManager<GameManager> {
public:
    int switchState = -1;
    float screenRatio = 1.0f;
    engine::WeakRef<engine::GameObject> uiLayer;
    engine::WeakRef<engine::GameObject> mask;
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

    /// Stores a fly target by the button's object name; other names are ignored.
    void SetGameObject(const std::string& objectName, engine::RectTransform* node);
};
