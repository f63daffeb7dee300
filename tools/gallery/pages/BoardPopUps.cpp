// The board's pop-ups as the board opens them: over the scene "Game", after its first frame, with the
// intro that a new board plays taken away where it would hide them.
#include <functional>
#include <string>

#include "board/Combo.h"
#include "board/Element.h"
#include "board/PPFly.h"
#include "board/ToolsLayer.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Sequence.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/Stage.h"

namespace {

/// Opens the board scene; `restored` gives it a saved board, so it opens with the resume tip; `rules` lets
/// it open the rules page.
void OpenBoard(bool restored, bool rules) {
    gallery::OpenScene("Game", [restored, rules] {
        GameModel& model = GameModel::GetInstance();
        model.GameData().isGuide = rules;
        if (!restored) return;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) model.elementList.emplace_back(x, y, 1 + (x + 2 * y) % 5, false);
        }
    });
}

void Run(float seconds) {
    for (float left = seconds; left > 0.0f; left -= 0.1f) gallery::Step(0.1f);
}

struct BoardPage {
    const char* name;
    const char* shows;
    std::function<void()> build;
};

const BoardPage pages[] = {
    {"Board_GuideLayer", "GuideLayer", [] { OpenBoard(false, true); }},
    {"Board_ReadyGo", "ReadyGo", [] { OpenBoard(false, false); }},
    {"Board_TipsLayer", "TipsLayer", [] { OpenBoard(true, false); }},
    {"Board_ToolsLayer", "ToolsLayer",
     [] {
         OpenBoard(false, false);
         gallery::RemoveBoardIntro();
         GameManager::GetInstance().ShowGameObject<ToolsLayer>("ToolsLayer", [](ToolsLayer& offer) { offer.Init(3); });
     }},
    {"Board_ReviveLayer", "ReviveLayer",
     [] {
         OpenBoard(false, false);
         gallery::RemoveBoardIntro();
         GameManager::GetInstance().ShowGameObject("ReviveLayer");
         Run(1.0f);  // past the notice: the gallery's own second shows the offer scaling in and counting
     }},
    {"Board_Combo", "Combo",
     [] {
         OpenBoard(false, false);
         gallery::RemoveBoardIntro();
         PoolManager::GetInstance().GetObj<Combo>("Combo", [](Combo& badge) { badge.Init(10); });
     }},
    {"Board_PPFly", "PPFly",
     [] {
         OpenBoard(false, false);
         gallery::RemoveBoardIntro();
         // The drop lands within 0.55 s; launched late in the gallery's second, it is caught leaving its tile.
         engine::Sequence::Create().AppendInterval(0.8f).AppendCallback([] {
             const Element* tile = engine::GameObject::FindObjectOfType<Element>();
             if (!tile) return;
             const engine::Vector3 from = tile->GetTransform()->Position();
             PoolManager::GetInstance().GetObj<PPFly>("PPFly", [from](PPFly& drop) { drop.Init(from); });
         });
     }},
};

bool RegisterAll() {
    for (const BoardPage& page : pages) {
        gallery::RegisterPage(
            {page.name, 60, false, {}, [build = page.build](const gallery::PageContext&) { build(); }, {page.shows}});
    }
    return true;
}

const bool registered = RegisterAll();

}  // namespace
