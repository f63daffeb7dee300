// The menu as a player sees it with the remote switch on: the withdrawal ticker running (it shows
// nothing while the switch is off, as in the plain scene picture) and the activity counting down.
#include "engine/assets/AssetBundle.h"
#include "engine/main/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Prefab.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"
#include "tools/gallery/GalleryPage.h"

namespace {

void Build(const gallery::PageContext&) {
    GameManager::GetInstance().switchState = 1;
    GameModel& model = GameModel::GetInstance();
    model.Init();
    // A confirmed activity, so its pop-up does not cover the menu.
    model.specialData.isConfirm = true;
    model.specialData.endTime = StoredTime::Write(engine::DateTime::Now().AddHours(20));
    engine::AssetBundle::Load("scene").LoadAsset<engine::Prefab>("Main").InstantiateScene();
    // The first line comes after 5 s and needs a few more to cross into view.
    for (int step = 0; step < 140; ++step) engine::Engine::Current().Step(0.1f);
}

const bool registered = gallery::RegisterPage({"Main_Ticker", 60, false, {}, Build});

}  // namespace
