/*
 * Runs the rules page from taking the mask to destroying itself. `Awake` places the page one
 * screen width to the left, `Start` moves it to the mask's position, and "OK_Btn" moves it on to
 * `endPos`. The tick changes `isGuide` in memory, and the closing step saves it. `Awake` clears
 * `openObj`, so an opener has to call `SetOpenObj` after that.
 */
#include "board/GuideLayer.h"

#include "board/ShowScreen.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

namespace {

/// The width of the screen in the units of the page's parent (the screen-sized interface layer).
float ScreenWidthAround(const engine::Transform& page) {
    // The cast gives null for a missing parent as well as for one of another type; both fall back
    // to 1080.
    const auto* layer = dynamic_cast<const engine::RectTransform*>(page.Parent());
    return layer ? layer->GetRect().width : 1080.0f;
}

}  // namespace

void GuideLayer::Awake() {
    BasePanel::Awake();
    mask = GameManager::GetInstance().ShowMask();
    engine::Transform* page = GetTransform();
    page->SetSiblingIndex(page->GetSiblingIndex() + 1);
    sign = &RequireControl<engine::Image>("Sign");
    endPos = RequireControl<engine::Image>("End_Pos").GetTransform();
    const float width = ScreenWidthAround(*page);
    page->SetLocalPosition({-width, 0.0f, 0.0f});
    endPos->SetLocalPosition({width, 0.0f, 0.0f});
    sign->GetGameObject()->SetActive(false);
    openObj.clear();
    EventCenter::GetInstance().EventTrigger(TOPMOST);
    GameModel& model = GameModel::GetInstance();
    // The saved flag keeps the guide event from being sent again on later openings.
    if (!model.umEvent.guide) {
        SDKTool::GetInstance().UMEvent("Guide", "Guide" + LanguageManager::GetInstance().countryTag);
        model.umEvent.guide = true;
        model.SaveUMEvent();
    }
}

void GuideLayer::Start() {
    engine::Tween::Move(GetTransform(), mask->GetTransform()->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

void GuideLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "OK_Btn") {
        // A second press during the 0.3 s slide would start another move and run the closing steps
        // twice.
        if (closing) return;
        closing = true;
        engine::Tween::Move(GetTransform(), endPos->Position(), 0.3f).OnComplete([this] {
            if (mask) GameManager::GetInstance().HideMask(mask.Get(), 0.0f);
            GameModel::GetInstance().SaveGameData();
            if (openObj.empty()) TryShowGameObject("ReadyGo");
            engine::Object::Destroy(GetGameObject());
        });
        return;
    }
    // Any other button toggles the tick. `ticked` holds the state before the click: if the mark
    // was hidden, it is shown and `isGuide` becomes false, so the next board start skips this
    // page.
    GameDataInfo& data = GameModel::GetInstance().GameData();
    const bool ticked = sign->GetGameObject()->ActiveSelf();
    sign->GetGameObject()->SetActive(!ticked);
    data.isGuide = ticked;
}
