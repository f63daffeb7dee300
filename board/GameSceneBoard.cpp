// The board model: first deal, saved board, swipe, match and merge travel.
#include "board/GameScene.h"

#include <algorithm>

#include "board/Combo.h"
#include "board/Element.h"
#include "board/Grid.h"
#include "board/PendingGift.h"
#include "board/ShowScreen.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "model/GameManager.h"
#include "model/GameModel.h"

namespace {

// Deals or reloads the board, applies a swipe to it and turns groups of equal tiles into merges. A
// saved board is used when it covers each cell once; otherwise a new one is dealt. A swap rewrites
// the cells at once and searches them while both tiles still move; the merge is announced when the
// search has set `isRemove` and both move flags are up. Swap and cascade share `findQueue`,
// `clearElement` and `curElement`, so `isOperating` has to stay set until the work is over. Slots
// must be registered before a tile is placed.
constexpr float swapSeconds = 0.2f;

}  // namespace

// Empties `gridSlots` as well, so `RegisterSlots` has to run after it. It also fills `lvPool`,
// which `DealBoard` uses without filling it first.
void GameScene::InitData() {
    clearElement.clear();
    findQueue.clear();
    groupList.clear();
    emptyList.clear();
    coherentList.clear();
    markedGrids.clear();
    guideQueue.clear();
    guideList.clear();
    gridSlots = {};
    elementGrid = {};
    maxTargetCount = 0;
    ResetLvPool();
    isLoadMap = false;
    coherentDelay = NewCoherentDelay();
    coherentTimes = 0;
    coherentDone = false;
    GameManager& manager = GameManager::GetInstance();
    manager.propUsing = false;
    manager.isOperating = false;
}

void GameScene::RegisterSlots() {
    for (Grid* slot : GetGameObject()->GetComponentsInChildren<Grid>(true)) {
        if (!Grid::OnBoard(slot->x, slot->y)) {
            engine::Debug::LogWarning("slot '" + slot->Name() + "' names a cell off the board; ignored");
            continue;
        }
        gridSlots[static_cast<std::size_t>(slot->x)][static_cast<std::size_t>(slot->y)] = slot->GetTransform();
    }
}

engine::Transform& GameScene::Slot(int x, int y) const {
    engine::Transform* slot = gridSlots[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    if (!slot) {
        throw engine::MissingReferenceFault("the board has no slot for cell " + std::to_string(x) + ", " +
                                            std::to_string(y));
    }
    return *slot;
}

Element* GameScene::ElementAt(int x, int y) const {
    if (!Grid::OnBoard(x, y)) return nullptr;
    return elementGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Writes the new cell only; the former cell still points to the tile. A caller overwrites that
// cell, as the swap does, or empties it first, as `Gravity` does.
void GameScene::SetCell(Element& tile, int x, int y) {
    elementGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = &tile;
    tile.x = x;
    tile.y = y;
    tile.GetGameObject()->name = "Element_" + std::to_string(x) + "_" + std::to_string(y);
}

Element* GameScene::PlaceElement(int x, int y, int level, bool tagged) {
    Element* placed = nullptr;
    PoolManager::GetInstance().GetObj<Element>(
        "Element", [&placed](Element& tile) { placed = &tile; }, elementParent);
    SetCell(*placed, x, y);
    placed->SetGiftTag(tagged);
    placed->LVChange(level, true);
    placed->GetTransform()->SetLocalPosition(Slot(x, y).LocalPosition());
    return placed;
}

void GameScene::CreateElement() {
    GameModel& model = GameModel::GetInstance();
    if (!model.elementList.empty()) {
        AddHP(0);
        if (!LoadMapData()) DealBoard();
    } else {
        DealBoard();
    }
    MaxLVChange();
}

// Deals each column from the bottom up, so only the left and lower neighbours exist yet; striking
// their levels from the pool keeps equal tiles from touching. With level 5 used up, 3 on the left
// and 1 below, {2, 4} remain to draw from. At most two tiles get level 5, and the first of them
// carries the gift tag.
void GameScene::DealBoard() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().hp = maxHearts;
    AddHP(0);
    model.GameData().maxLv = 5;
    model.SaveGameData();
    int lv5Num = 2;
    int tagNum = 1;
    for (int x = 0; x < Grid::boardSize; ++x) {
        for (int y = 0; y < Grid::boardSize; ++y) {
            if (lv5Num == 0) std::erase(lvPool, 5);
            if (const Element* left = ElementAt(x - 1, y)) std::erase(lvPool, left->lv);
            if (const Element* below = ElementAt(x, y - 1)) std::erase(lvPool, below->lv);
            const int level = DrawFromLvPool();
            bool tagged = false;
            if (level == 5) {
                --lv5Num;
                if (tagNum > 0) {
                    --tagNum;
                    tagged = true;
                }
            }
            PlaceElement(x, y, level, tagged);
            ResetLvPool();
        }
    }
    SaveMapData();
}

bool GameScene::LoadMapData() {
    std::vector<ElementData>& saved = GameModel::GetInstance().elementList;
    // Only a damaged or hand-edited file holds anything but one tile per cell; such a file is kept aside.
    std::array<std::array<bool, Grid::boardSize>, Grid::boardSize> covered{};
    // With 25 entries, all on the board and none repeating a cell, each cell must be covered, so
    // no separate test for gaps is needed.
    bool whole = saved.size() == static_cast<std::size_t>(Grid::boardSize * Grid::boardSize);
    for (const ElementData& cell : saved) {
        if (!whole) break;
        if (!Grid::OnBoard(cell.x, cell.y) || cell.lv < 1 || cell.lv > Element::maxLevel ||
            covered[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)]) {
            whole = false;
            break;
        }
        covered[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = true;
    }
    if (!whole) {
        engine::Debug::LogWarning("the saved board does not hold one tile per cell; a new board is dealt");
        JsonMgr::GetInstance().KeepAside("Element_List", "not one tile per cell");
        saved.clear();
        return false;
    }
    isLoadMap = true;
    for (const ElementData& cell : saved) PlaceElement(cell.x, cell.y, cell.lv, cell.giftTag);
    return true;
}

void GameScene::SaveMapData() {
    GameModel& model = GameModel::GetInstance();
    model.elementList.clear();
    for (int x = 0; x < Grid::boardSize; ++x) {
        for (int y = 0; y < Grid::boardSize; ++y) {
            const Element* tile = ElementAt(x, y);
            // A board with a hole is stored as an empty list, not as a partial one;
            // `CreateElement` answers that with a new deal.
            if (!tile) {
                model.elementList.clear();
                model.SaveElementList();
                return;
            }
            model.elementList.emplace_back(x, y, tile->lv, tile->giftTag);
        }
    }
    model.SaveElementList();
}

// Caps the hearts at five but sets no lower limit. A swap takes one and each group gives one, so a
// swap with one group goes from 5 to 4 and back to 5. A call with 0 redraws the bar.
void GameScene::AddHP(int n) {
    GameModel& model = GameModel::GetInstance();
    int& hp = model.GameData().hp;
    hp = std::min(hp + n, maxHearts);
    model.SaveGameData();
    if (auto* bar = GetControl<engine::Image>("Bar")) {
        bar->fillAmount = static_cast<float>(hp) / static_cast<float>(maxHearts);
    }
}

void GameScene::MaxLVChange() {
    RequireControl<engine::Image>("Score").sprite = &Element::LevelSprite(GameModel::GetInstance().GameData().maxLv);
}

void GameScene::ResetLvPool() {
    lvPool = {1, 2, 3, 4, 5};
}

// The pool must not be empty. Callers strike out at most three of the five levels and refill the
// pool after the draw.
int GameScene::DrawFromLvPool() {
    const int index = engine::Random::Range(0, static_cast<int>(lvPool.size()));
    return lvPool[static_cast<std::size_t>(index)];
}

void GameScene::ExchangeMove(Element* dragged) {
    GameManager& manager = GameManager::GetInstance();
    exchangeTarget = nullptr;
    isRemove = false;
    moveEndB = false;
    moveEndA = false;
    releaseAfterSwap = false;
    combo = 1;
    const int x = dragged->x;
    const int y = dragged->y;
    int px = x;
    int py = y;
    if (dragged->direction == "Right") ++px;
    if (dragged->direction == "Left") --px;
    if (dragged->direction == "Up") ++py;
    if (dragged->direction == "Down") --py;
    dragged->direction.clear();
    Element* partner = ElementAt(px, py);
    if (!partner) {
        manager.isOperating = false;
        return;
    }
    if (partner->lv == dragged->lv) {
        Bump(*dragged, *partner);
        return;
    }
    // Only real swaps count; a bump or a swipe off the board has returned by now. When the delay
    // reaches 0, 4 to 20 steered refills are granted before the search, so a group from this very
    // swap is already refilled that way. If no group forms, the grant stays for a later swap.
    if (coherentDelay > 0) {
        --coherentDelay;
        if (coherentDelay == 0 && coherentTimes == 0) coherentTimes = engine::Random::Range(4, 21);
    }
    AddHP(-1);
    manager.curElement = dragged->GetGameObject()->GetRectTransform();
    exchangeTarget = partner;
    // The cells change hands before the tiles move, because the search below reads `elementGrid`
    // and not the positions on screen.
    SetCell(*dragged, px, py);
    SetCell(*partner, x, y);
    engine::Tween::Move(dragged->GetTransform(), Slot(px, py).Position(), swapSeconds).OnComplete([this] {
        moveEndA = true;
        RemoveEndMove();
    });
    engine::Tween::Move(partner->GetTransform(), Slot(x, y).Position(), swapSeconds).OnComplete([this] {
        moveEndB = true;
        RemoveEndMove();
    });
    findQueue.push_back(dragged);
    FindRemoveElement(dragged);
}

// Two yoyo loops take each tile out and back. Both moves last equally long, so one callback is
// enough to release the lock.
void GameScene::Bump(Element& dragged, Element& partner) {
    const engine::Vector3 draggedAt = dragged.GetTransform()->Position();
    const engine::Vector3 partnerAt = partner.GetTransform()->Position();
    engine::Tween::Move(dragged.GetTransform(), partnerAt, swapSeconds).SetLoops(2, engine::LoopType::Yoyo);
    engine::Tween::Move(partner.GetTransform(), draggedAt, swapSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([] { GameManager::GetInstance().isOperating = false; });
}

// Breadth-first search over equal neighbours; the caller queues the start tile first. If fewer
// than three tiles turn up after a swap, the partner gets its own search through one recursive
// call, and clearing `exchangeTarget` beforehand keeps that from repeating.
bool GameScene::FindRemoveElement(Element* start) {
    while (!findQueue.empty()) {
        Element* examined = findQueue.front();
        findQueue.erase(findQueue.begin());
        clearElement.push_back(examined);
        examined->find = true;
        for (const Grid::Offset& step : Grid::searchOrder) {
            Element* neighbour = ElementAt(examined->x + step.dx, examined->y + step.dy);
            if (!neighbour || neighbour->lv != examined->lv || neighbour->find) continue;
            AddTargetPoint(*neighbour, *examined);
            findQueue.push_back(neighbour);
        }
    }
    for (const auto& column : elementGrid) {
        for (Element* tile : column) {
            if (tile) tile->find = false;
        }
    }
    const auto count = clearElement.size();
    if (count >= 3) {
        StartMerge(start->lv);
        return true;
    }
    engine::Debug::Log("clearElement.Count: " + std::to_string(count));
    for (Element* tile : clearElement) tile->target_List.clear();
    clearElement.clear();
    maxTargetCount = 0;
    GameManager& manager = GameManager::GetInstance();
    if (exchangeTarget) {
        Element* partner = exchangeTarget;
        // `StartMerge` keeps the cell of `curElement` filled, so it has to name the partner before
        // the partner's search begins.
        manager.curElement = partner->GetGameObject()->GetRectTransform();
        exchangeTarget = nullptr;
        findQueue.push_back(partner);
        // With no group on either side the board is full and already swapped, so it can be saved
        // now; after a group, saving waits for `ChainEnd`.
        if (!FindRemoveElement(partner)) SaveMapData();
    } else {
        // The lock waits for the swap's moves: a swipe started under a tile still moving would leave it
        // stranded off its slot.
        if (moveEndA && moveEndB) {
            manager.isOperating = false;
        } else {
            releaseAfterSwap = true;
        }
        if (GameModel::GetInstance().GameData().hp <= 0) TryShowGameObject("ReviveLayer");
    }
    EventCenter::GetInstance().EventTrigger(UPDATE_LASTER_TIME);
    return false;
}

// Records the slots from the start up to the tile that reached this one. In a row with the start
// at x = 0, the tile at 1 gets [slot 0] and the tile at 2 gets [slot 0, slot 1], so
// `maxTargetCount` becomes 2. A tile reached again from another side keeps its first path, which
// is a shortest one.
void GameScene::AddTargetPoint(Element& reached, const Element& from) {
    if (!reached.target_List.empty()) return;
    reached.target_List = from.target_List;
    reached.target_List.push_back(&Slot(from.x, from.y));
    maxTargetCount = std::max(maxTargetCount, static_cast<int>(reached.target_List.size()));
}

void GameScene::StartMerge(int level) {
    GameManager& manager = GameManager::GetInstance();
    const auto count = clearElement.size();
    if (count > 3) MarkPendingGift("Combo");
    AddHP(1);
    engine::Debug::Log("clearElement.Count>=3: " + std::to_string(count));
    // The tile of `curElement` keeps its cell while the cells of the others become empty, so a
    // group of four leaves three holes for the refill.
    const engine::Transform* staying = manager.curElement.Get();
    for (Element* tile : clearElement) {
        if (tile->GetTransform() != staying) {
            elementGrid[static_cast<std::size_t>(tile->x)][static_cast<std::size_t>(tile->y)] = nullptr;
        }
        tile->removeEndMove = true;
        // Just one tile gets `lvUp`: the first with the longest path. Setting `maxTargetCount` to
        // 100 stops further matches, as no path on 25 cells gets that long.
        if (static_cast<int>(tile->target_List.size()) == maxTargetCount) {
            tile->lvUp = true;
            maxTargetCount = 100;
        }
    }
    isRemove = true;
    chainRunning = true;
    RemoveEndMove();
    clearElement.clear();
    maxTargetCount = 0;
    GameDataInfo& data = GameModel::GetInstance().GameData();
    if (level == 7 && data.showRateUS && manager.switchState == 1) ShowRateUS();
}

// Called at the end of each swap move and from `StartMerge`; whichever comes last passes the test
// below. In a cascade `FindEnd` raises both move flags beforehand, so the merge goes out at once.
void GameScene::RemoveEndMove() {
    if (releaseAfterSwap && moveEndA && moveEndB) {
        releaseAfterSwap = false;
        GameManager::GetInstance().isOperating = false;
    }
    if (!isRemove || !moveEndA || !moveEndB) return;
    AudioManager& audio = AudioManager::GetInstance();
    const std::string chainSound = "remove" + std::to_string(std::min(combo, 6));
    audio.PlaySound(chainSound);
    // Counted for each group, not once for the chain: a chain that reaches combo 6 adds 4 to
    // `combo3Num` (at 3, 4, 5 and 6) and 2 to `combo5Num`, and asks for one badge, at 5.
    if (combo > 2) {
        GameModel& model = GameModel::GetInstance();
        model.GameData().combo3Num += 1;
        if (combo > 4) {
            model.GameData().combo5Num += 1;
            if (combo % 5 == 0) {
                audio.PlaySound(combo == 5 ? "combe1" : combo == 10 ? "combe2" : "combe3");
                const int count = combo;
                engine::RunGuarded("GameScene", "combo badge", [count] {
                    PoolManager::GetInstance().GetObj<Combo>("Combo", [count](Combo& badge) { badge.Init(count); });
                });
            }
        }
        model.SaveGameData();
        model.SaveTaskData();
    }
    EventCenter::GetInstance().EventTrigger(REMOVE_END_MOVE);
    isRemove = false;
    moveEndB = false;
    moveEndA = false;
}

// Empties the cell only if it still holds this tile, so that another tile which has since taken
// the place is not lost from the grid.
void GameScene::RemoveSingleElement(Element* removed) {
    if (ElementAt(removed->x, removed->y) != removed) return;
    elementGrid[static_cast<std::size_t>(removed->x)][static_cast<std::size_t>(removed->y)] = nullptr;
}
