/*
 * Runs a square merge board from first deal to saved game. A swipe swaps two tiles in elementGrid
 * at once, while tweens move them on screen, and a flood search looks for three or more connected
 * tiles of one level. A match empties all but one of its cells. The refill then packs the columns,
 * spawns new tiles, drops them and scans the whole board again, so the cycle repeats until a scan
 * finds no group. The isOperating flag and the moveEndA, moveEndB and isRemove flags keep this
 * order, because the model runs ahead of the animation. The rest connects the board to its
 * counters, tools, idle hint, pop-ups and buttons.
 */
#include "board/GameScene.h"

#include <algorithm>

#include "board/Combo.h"
#include "board/Element.h"
#include "board/Grid.h"
#include "board/PendingGift.h"
#include "board/ShowScreen.h"
#include "board/ToolsLayer.h"
#include "board/Turn.h"
#include "cashout/CashoutOpeners.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "core/MonoManager.h"
#include "core/PoolManager.h"
#include "engine/assets/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "model/CounterRoll.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/PopUpGift.h"
#include "sdk/SDKTool.h"

namespace {

constexpr int lastIndex = GameScene::boardSize - 1;
constexpr float swapSeconds = 0.2f;
constexpr float dropSeconds = 0.3f;
constexpr float stayForOpenEvent = 10.0f;

// A step in cells. Row 0 is the bottom row, the one Gravity packs towards, so a positive dy points
// up.
struct Offset {
    int dx;
    int dy;
};
/// The match search's and the steered group's neighbour order.
constexpr std::array<Offset, 4> searchOrder{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
/// The idle hint's neighbour order: left, right, below, above.
constexpr std::array<Offset, 4> hintNeighbourOrder{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
/// The orders in which the steered fills consult a cell's neighbours, picked by a draw from 0 to 2.
constexpr std::array<std::array<Offset, 3>, 3> consultOrders{{
    {{{-1, 0}, {0, -1}, {1, 0}}},
    {{{0, -1}, {1, 0}, {-1, 0}}},
    {{{1, 0}, {-1, 0}, {0, -1}}},
}};

// One bound serves both axes because the board is square. Checking before the cast to size_t
// matters: a negative index would turn into a huge one.
bool OnBoard(int x, int y) {
    return x >= 0 && x <= lastIndex && y >= 0 && y <= lastIndex;
}

// The integer draw leaves out its upper bound, so this gives 1 to 5, the same levels ResetLvPool
// restores.
int RandomLevel() {
    return engine::Random::Range(1, 6);
}

// Gives 2 to 6, the number of valid swaps that pass before steered refills can begin.
int NewCoherentDelay() {
    return engine::Random::Range(2, 7);
}

// Yields null both for a null transform and for one that is not a RectTransform, so callers that
// dereference the result must test it.
engine::RectTransform* AsRect(engine::Transform* transform) {
    return dynamic_cast<engine::RectTransform*>(transform);
}

}  // namespace

// ---- Creation, first update and destruction ----------------------------------------------------------

void GameScene::FitScreen() {
    // The ratio is the screen's width to height relative to 1080 by 1920. That reference size
    // gives 1.0, and a taller 1080 by 2400 screen gives 1080 * 1920 / (2400 * 1080) = 0.8.
    const int widthProduct = engine::Screen::Width() * 1920;
    const int heightProduct = engine::Screen::Height() * 1080;
    GameManager::GetInstance().screenRatio = static_cast<float>(widthProduct) / static_cast<float>(heightProduct);

    MonoManager& relay = MonoManager::GetInstance();
    relay.ScreenAdaptation(RequireChild("BG"), true);
    relay.ScreenAdaptation(RequireChild("Mask"), true);
    for (const char* group : {"GameArea", "Bot_Up", "Top_Up", "Bot_Down", "Animations", "UILayer"}) {
        relay.ScreenAdaptation(RequireChild(group), false);
    }
    engine::RectTransform* layer = AsRect(&RequireChild("UILayer"));
    if (layer) relay.SizeChange(*layer, true);
}

// The order matters. The model is initialised before its data fills the labels, InitData empties
// gridSlots before RegisterSlots fills it, and CreateElement needs the slots and elementParent to
// place tiles. Until taskLight is found near the end, TaskListener returns without doing anything.
void GameScene::Awake() {
    BasePanel::Awake();
    GameModel& model = GameModel::GetInstance();
    model.Init();

    GameManager& manager = GameManager::GetInstance();
    manager.gameScene = this;
    manager.sceneName = "Game";
    manager.uiLayer = RequireChild("UILayer").GetGameObject();
    manager.mask = RequireChild("Mask").GetGameObject();
    manager.topUp = AsRect(&RequireChild("Top_Up"));
    auto* cashOut = &RequireControl<engine::Button>("CashOut_Btn");
    manager.cashOutBtn = AsRect(cashOut->GetTransform());
    countdown.Attach(*cashOut->GetGameObject());
    FitScreen();
    if (auto* canvas = GetGameObject()->GetComponent<engine::Canvas>()) {
        canvas->onScreenResized.AddListener([this] { FitScreen(); }, this);
    }

    // Children are counted from zero, so this is the second child. Every tile taken from the pool
    // is handed this parent, which is why a missing one stops the set-up here.
    elementParent = RequireChild("GameArea").GetChild(1);
    if (!elementParent) throw engine::MissingReferenceFault("'GameArea' has no tile parent at child 1");
    UpdateGameData(model.GameData());
    UpdateItemData(model.ItemDic());

    InitData();
    RegisterSlots();
    CreateElement();

    taskLight = GetControl<engine::Image>("TaskLight");
    if (taskLight) taskLight->GetGameObject()->SetActive(false);
}

// A restored board takes precedence over the guide, and the guide over the ready message, so one
// of the three layers is requested per start.
void GameScene::Start() {
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
    EventCenter::GetInstance().EventTrigger(SWITCH_CHANGE);
    if (isLoadMap) {
        TryShowGameObject("TipsLayer");
    } else if (GameModel::GetInstance().GameData().isGuide) {
        TryShowGameObject("GuideLayer");
    } else {
        TryShowGameObject("ReadyGo");
    }
    // The flag is saved once the stay has been reported, so later sessions do not register the
    // timer again.
    if (!GameModel::GetInstance().umEvent.isOpen) {
        MonoManager::GetInstance().AddFixedUpdateListener({this, &GameScene::ControllableUpdate});
    }
}

// Adds up frame time until ten seconds have passed, then saves the flag, reports the event and
// unregisters itself, so the report goes out once.
void GameScene::ControllableUpdate() {
    stayTime += engine::Time::DeltaTime();
    if (stayTime < stayForOpenEvent) return;
    GameModel& model = GameModel::GetInstance();
    model.umEvent.isOpen = true;
    model.SaveUMEvent();
    SDKTool::GetInstance().UMEvent("isOpen", "Open" + LanguageManager::GetInstance().countryTag);
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &GameScene::ControllableUpdate});
}

// Removing the fixed-update listener covers a scene that closes before its ten seconds are up. The
// swap and drop tweens hold this scene in their completion callbacks, so they have to end with it.
void GameScene::OnDestroy() {
    BasePanel::OnDestroy();
    countdown.Stop();
    PoolManager::GetInstance().Clear();
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &GameScene::ControllableUpdate});
    AudioManager::GetInstance().SetBGMusicValue(1.0f);
    engine::ServiceRegistry::Current().Service<engine::TweenManager>().KillAll(false);
}

// The merge cycle comes back into this class through the bus: RemoveEndMove fires REMOVE_END_MOVE,
// and the refill runs as the handler of REMOVE_END_CREATE. Each template argument has to match the
// parameter type of its handler.
void GameScene::AddEventListener() {
    countdown.AddEventListener(*this);
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener<Element*>(EXCHANGE_MOVE, {this, &GameScene::ExchangeMove});
    bus.AddEventListener(REMOVE_END_CREATE, {this, &GameScene::RemoveEndCreate});
    bus.AddEventListener<int>(HP_CHANGE, {this, &GameScene::AddHP});
    bus.AddEventListener<Element*>(REMOVE_SINGLE, {this, &GameScene::RemoveSingleElement});
    bus.AddEventListener(FIND_REMOVE, {this, &GameScene::Find});
    bus.AddEventListener<GameDataInfo&>(UPDATE_GAMEDATA, {this, &GameScene::UpdateGameData});
    bus.AddEventListener<engine::OrderedDictionary<std::string, ItemInfo>&>(UPDATE_ITEM,
                                                                            {this, &GameScene::UpdateItemData});
    bus.AddEventListener(USE_PROPS_END, {this, &GameScene::InitPropID});
    bus.AddEventListener(MAX_LV_CHANGE, {this, &GameScene::MaxLVChange});
    bus.AddEventListener(SHOW_GUIDE, {this, &GameScene::ShowGuide});
    bus.AddEventListener(HIDE_GUIDE, {this, &GameScene::HideGuide});
    bus.AddEventListener(AGAIN_SHOW_AIRDROP, {this, &GameScene::AgainShowAirDrop});
    bus.AddEventListener<engine::OrderedDictionary<std::string, TaskInfo>&>(UPDATE_TASK,
                                                                            {this, &GameScene::TaskListener});
    bus.AddEventListener(TASK_LITENER, {this, &GameScene::TaskLightOff});
    bus.AddEventListener(SWITCH_CHANGE, {this, &GameScene::SwitchChange});
}

// ---- Board model, first deal and saved board ----------------------------------------------------------

void GameScene::InitData() {
    // Returns the board model to its empty state. It also wipes gridSlots, so RegisterSlots has to
    // run again before any tile is placed.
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

// Indexes each slot transform by the coordinates its Grid carries, not by its place in the
// hierarchy. Two slots with the same coordinates leave the later one in the table.
void GameScene::RegisterSlots() {
    for (Grid* slot : GetGameObject()->GetComponentsInChildren<Grid>(true)) {
        if (!OnBoard(slot->x, slot->y)) {
            engine::Debug::LogWarning("slot '" + slot->Name() + "' names a cell off the board; ignored");
            continue;
        }
        gridSlots[static_cast<std::size_t>(slot->x)][static_cast<std::size_t>(slot->y)] = slot->GetTransform();
    }
}

// Coordinates must already be on the board, as there is no range check here. A cell without a
// registered slot throws, so the fault shows where the slot is first needed.
engine::Transform& GameScene::Slot(int x, int y) const {
    engine::Transform* slot = gridSlots[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    if (!slot) {
        throw engine::MissingReferenceFault("the board has no slot for cell " + std::to_string(x) + ", " +
                                            std::to_string(y));
    }
    return *slot;
}

// Returns null both off the board and for an empty cell, which lets the neighbour searches run
// over the edges without tests of their own.
Element* GameScene::ElementAt(int x, int y) const {
    if (!OnBoard(x, y)) return nullptr;
    return elementGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Updates the grid and the tile's own coordinates together, since the searches rely on both
// agreeing. The tile's former cell is left as it was: Gravity clears it first, and a swap
// overwrites both cells.
void GameScene::SetCell(Element& tile, int x, int y) {
    elementGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = &tile;
    tile.x = x;
    tile.y = y;
    tile.GetGameObject()->name = "Element_" + std::to_string(x) + "_" + std::to_string(y);
}

// Puts a tile in the model and directly on its slot, with no animation. SpawnElement builds on
// this by lifting the tile afterwards.
Element* GameScene::PlaceElement(int x, int y, int level, bool tagged) {
    Element* placed = nullptr;
    // The callback has to run before GetObj returns, because placed is dereferenced on the next
    // statement.
    PoolManager::GetInstance().GetObj<Element>(
        "Element", [&placed](Element& tile) { placed = &tile; }, elementParent);
    SetCell(*placed, x, y);
    placed->SetGiftTag(tagged);
    placed->LVChange(level, true);
    placed->GetTransform()->SetLocalPosition(Slot(x, y).LocalPosition());
    return placed;
}

// A saved board is tried first, and a rejected one falls through to a fresh deal. AddHP(0) changes
// no hearts but redraws the bar for the restored value.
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

// Deals column by column from the bottom, so only the left and lower neighbours exist yet.
// Excluding their levels means no two adjacent tiles start equal and the board opens without a
// match.
void GameScene::DealBoard() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().hp = maxHearts;
    AddHP(0);
    model.GameData().maxLv = 5;
    model.SaveGameData();
    int lv5Num = 2;
    int tagNum = 1;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            // At most three of the five levels are struck out, so the draw always has a choice.
            // With both fives dealt, a 2 on the left and a 3 below, the pool is {1, 4}.
            if (lv5Num == 0) std::erase(lvPool, 5);
            if (const Element* left = ElementAt(x - 1, y)) std::erase(lvPool, left->lv);
            if (const Element* below = ElementAt(x, y - 1)) std::erase(lvPool, below->lv);
            const int level = DrawFromLvPool();
            bool tagged = false;
            if (level == 5) {
                --lv5Num;
                // The first level 5 tile dealt carries the gift tag, and a second one does not.
                // The draw may also produce fewer than two fives, and then the tag may go unused.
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

// Checks the whole list before placing anything, so a bad save cannot leave a half-built board
// behind.
bool GameScene::LoadMapData() {
    std::vector<ElementData>& saved = GameModel::GetInstance().elementList;
    // Only a damaged or hand-edited file holds anything but one tile per cell; such a file is kept aside.
    std::array<std::array<bool, boardSize>, boardSize> covered{};
    // The right count plus no repeated cell proves that every cell is covered, so no separate
    // search for gaps is needed.
    bool whole = saved.size() == static_cast<std::size_t>(boardSize * boardSize);
    for (const ElementData& cell : saved) {
        if (!whole) break;
        if (!OnBoard(cell.x, cell.y) || cell.lv < 1 || cell.lv > Element::maxLevel ||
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
    // Set only after the checks pass, because Start reads it to tell a restored board from a new
    // one.
    isLoadMap = true;
    for (const ElementData& cell : saved) PlaceElement(cell.x, cell.y, cell.lv, cell.giftTag);
    return true;
}

// Stores complete boards only. A single gap replaces the saved list with an empty one, and
// CreateElement answers an empty list with a new deal.
void GameScene::SaveMapData() {
    GameModel& model = GameModel::GetInstance();
    model.elementList.clear();
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const Element* tile = ElementAt(x, y);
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

// Caps hearts at maxHearts, so a refund on a full bar is lost. Negative amounts charge hearts, and
// zero just saves and redraws the bar.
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

// Needs a non-empty pool. The level drawn stays in the pool, and callers reset the pool after
// striking out neighbours so that one cell's exclusions do not reach the next.
int GameScene::DrawFromLvPool() {
    const int index = engine::Random::Range(0, static_cast<int>(lvPool.size()));
    return lvPool[static_cast<std::size_t>(index)];
}

// ---- Swipe, match and merge travel --------------------------------------------------------------------

void GameScene::ExchangeMove(Element* dragged) {
    // Clears what the last swipe left behind, above all the two move flags, before new tweens can
    // set them. The combo restarts at 1, the count for the merge made by the swap itself.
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
    // A swipe over the edge or towards an empty cell costs no heart, but it must release the lock,
    // as no tween follows to do so.
    if (!partner) {
        manager.isOperating = false;
        return;
    }
    // Swapping equal levels would leave the board unchanged, so the tiles only bounce. This
    // returns before the countdown and the heart charge.
    if (partner->lv == dragged->lv) {
        Bump(*dragged, *partner);
        return;
    }
    // Counts valid swaps, matched or not. With a delay of 3, the third swap brings it to 0 and
    // draws 4 to 20 steered refills. The delay then stays at 0 until that run ends.
    if (coherentDelay > 0) {
        --coherentDelay;
        if (coherentDelay == 0 && coherentTimes == 0) coherentTimes = engine::Random::Range(4, 21);
    }
    AddHP(-1);
    // Names the tile that keeps its cell if a match is found. StartMerge compares against it, so
    // it has to be set before the search.
    manager.curElement = AsRect(dragged->GetTransform());
    exchangeTarget = partner;
    // The grid changes before the tiles have moved, so the search below sees the finished swap.
    // RemoveEndMove holds back the merge until both tweens have landed.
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

// Two yoyo loops take each tile to the other's place and back, 0.4 seconds in all. Both start
// together and last equally long, so one callback is enough to release the lock. The model is
// untouched.
void GameScene::Bump(Element& dragged, Element& partner) {
    const engine::Vector3 draggedAt = dragged.GetTransform()->Position();
    const engine::Vector3 partnerAt = partner.GetTransform()->Position();
    engine::Tween::Move(dragged.GetTransform(), partnerAt, swapSeconds).SetLoops(2, engine::LoopType::Yoyo);
    engine::Tween::Move(partner.GetTransform(), draggedAt, swapSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([] { GameManager::GetInstance().isOperating = false; });
}

// Breadth-first search from the tile the caller has already queued. The result tells whether this
// tile formed a match; it stays false when the swap partner does so in the nested call.
bool GameScene::FindRemoveElement(Element* start) {
    while (!findQueue.empty()) {
        Element* examined = findQueue.front();
        findQueue.erase(findQueue.begin());
        clearElement.push_back(examined);
        // Marking happens on leaving the queue, so a tile reached from two sides can be queued
        // twice. In a 2 by 2 block the corner opposite the start is, giving five entries for four
        // tiles. That needs a loop of at least four, so groups of two or three are counted
        // exactly.
        examined->find = true;
        for (const Offset& step : searchOrder) {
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
    // The paths must go, because AddTargetPoint keeps an existing path and would carry this one
    // into the next search.
    for (Element* tile : clearElement) tile->target_List.clear();
    clearElement.clear();
    maxTargetCount = 0;
    GameManager& manager = GameManager::GetInstance();
    if (exchangeTarget) {
        Element* partner = exchangeTarget;
        manager.curElement = AsRect(partner->GetTransform());
        // Cleared before the nested call, so the partner is searched once and the recursion goes
        // no deeper. If that search fails too, the swapped board is saved as it stands.
        exchangeTarget = nullptr;
        findQueue.push_back(partner);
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

// Builds the route back to the start tile: the path of the tile it was reached from, plus that
// tile's slot. In a row A, B, C searched from A, B holds [A] and C holds [A, B], so maxTargetCount
// is 2. The first route found is kept, and breadth-first order makes it a shortest one.
void GameScene::AddTargetPoint(Element& reached, const Element& from) {
    if (!reached.target_List.empty()) return;
    reached.target_List = from.target_List;
    reached.target_List.push_back(&Slot(from.x, from.y));
    maxTargetCount = std::max(maxTargetCount, static_cast<int>(reached.target_List.size()));
}

// Empties every matched cell except that of curElement, then asks RemoveEndMove to begin the
// travel. Each merge returns one heart, so a swap that matches pays back its own charge unless the
// cap cuts in, and longer chains gain hearts.
void GameScene::StartMerge(int level) {
    GameManager& manager = GameManager::GetInstance();
    const auto count = clearElement.size();
    if (count > 3) MarkPendingGift("Combo");
    AddHP(1);
    engine::Debug::Log("clearElement.Count>=3: " + std::to_string(count));
    const engine::Transform* staying = manager.curElement.Get();
    for (Element* tile : clearElement) {
        if (tile->GetTransform() != staying) {
            elementGrid[static_cast<std::size_t>(tile->x)][static_cast<std::size_t>(tile->y)] = nullptr;
        }
        tile->removeEndMove = true;
        // Exactly one tile with the longest route gets lvUp. Raising the count to 100 afterwards
        // stops other tiles with equally long routes from qualifying.
        if (static_cast<int>(tile->target_List.size()) == maxTargetCount) {
            tile->lvUp = true;
            maxTargetCount = 100;
        }
    }
    isRemove = true;
    chainRunning = true;
    // After a swap this usually returns at once and the second tween callback starts the travel.
    // In a cascade FindEnd has set both move flags, so the travel starts here.
    RemoveEndMove();
    clearElement.clear();
    maxTargetCount = 0;
    GameDataInfo& data = GameModel::GetInstance().GameData();
    if (level == 7 && data.showRateUS && manager.switchState == 1) ShowRateUS();
}

// Meeting point of the two swap tweens and StartMerge, which may arrive in different orders. The
// call that finds all conditions met does the work, and the earlier ones return.
void GameScene::RemoveEndMove() {
    // Reached when neither swapped tile matched while the tweens were still running. The lock
    // opens as the second tile lands.
    if (releaseAfterSwap && moveEndA && moveEndB) {
        releaseAfterSwap = false;
        GameManager::GetInstance().isOperating = false;
    }
    if (!isRemove || !moveEndA || !moveEndB) return;
    AudioManager& audio = AudioManager::GetInstance();
    const std::string chainSound = "remove" + std::to_string(std::min(combo, 6));
    audio.PlaySound(chainSound);
    // Runs for every step of a chain, not once per chain. A chain that reaches 5 adds three to
    // combo3Num, for steps 3, 4 and 5, and one to combo5Num. Badges come at multiples of five,
    // with the third sound used from 15 on.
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
    // Lowering the flags keeps a later call from starting the same travel again.
    isRemove = false;
    moveEndB = false;
    moveEndA = false;
}

void GameScene::RemoveSingleElement(Element* removed) {
    // Clears the cell only if it still holds this very tile, so a tile that has since been
    // replaced there cannot wipe out its successor.
    if (ElementAt(removed->x, removed->y) != removed) return;
    elementGrid[static_cast<std::size_t>(removed->x)][static_cast<std::size_t>(removed->y)] = nullptr;
}

// ---- Refill, cascade and chain end --------------------------------------------------------------------

void GameScene::RemoveEndCreate() {
    // Gravity goes first so that the gaps lie at the top of each column. They are then listed from
    // the bottom up, an order NormalFill depends on.
    chainRunning = true;
    Gravity();
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            if (!ElementAt(x, y)) emptyList.emplace_back(x, y, false);
        }
    }
    emptyNum = static_cast<int>(emptyList.size());
    if (coherentTimes == 0) {
        NormalFill(emptyList);
    } else {
        // Picks how many gaps share one level. Two or three gaps keep their number, four give 3 or
        // 4, five give 3 to 5, and six or more give 3 or 4. A group smaller than the gap count
        // goes to GroupFill, which does its own drop and clean-up, hence the early return.
        int groupSize = emptyNum;
        if (emptyNum == 4 || emptyNum == 5) groupSize = engine::Random::Range(3, emptyNum + 1);
        if (emptyNum >= 6) groupSize = engine::Random::Range(3, 5);
        coherentNum = groupSize;
        if (groupSize >= 3 && groupSize < emptyNum) {
            GroupFill();
            return;
        }
        if (groupSize >= 3) {
            UniformFill();
        } else {
            SmallFill();
        }
        EndSteeredRefill();
    }
    Drop(true);
    emptyList.clear();
    emptyNum = 0;
}

// Packs each column with a write index that trails the read index. With tiles at rows 1 and 3
// only, they move to rows 0 and 1. Only tiles that change row get a moveTarget, and that is how
// Drop knows which ones to animate.
void GameScene::Gravity() {
    for (int x = 0; x < boardSize; ++x) {
        int write = 0;
        for (int y = 0; y < boardSize; ++y) {
            Element* tile = ElementAt(x, y);
            if (!tile) continue;
            if (y != write) {
                elementGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = nullptr;
                SetCell(*tile, x, write);
                tile->moveTarget = &Slot(x, write);
            }
            ++write;
        }
    }
}

// The cell above is left out because after Gravity it is empty too, and filling runs upwards. At
// most three levels go, so at least two of the five remain.
void GameScene::RemoveNeighbourLevels(int x, int y) {
    for (const Offset& side : {Offset{-1, 0}, Offset{0, -1}, Offset{1, 0}}) {
        if (const Element* neighbour = ElementAt(x + side.dx, y + side.dy)) std::erase(lvPool, neighbour->lv);
    }
}

// Lifts the tile by the rows between its cell and the board's top: row 0 by boardSize rows, the
// top row by one. With slots rowHeight apart, all new tiles of a column start at the same height
// above it.
Element* GameScene::SpawnElement(int x, int y, int level) {
    Element* tile = PlaceElement(x, y, level, false);
    tile->moveTarget = &Slot(x, y);
    const engine::Vector3 slotAt = tile->moveTarget->LocalPosition();
    tile->GetTransform()->SetLocalPosition(
        {slotAt.x, slotAt.y + static_cast<float>(boardSize - y) * rowHeight, slotAt.z});
    return tile;
}

void GameScene::NormalFill(const std::vector<CreatePos>& cells) {
    for (const CreatePos& cell : cells) {
        // PlaceCoherentGroup passes the full gap list after filling part of it, so occupied cells
        // have to be skipped.
        if (ElementAt(cell.x, cell.y)) continue;
        RemoveNeighbourLevels(cell.x, cell.y);
        const int level = DrawFromLvPool();
        ResetLvPool();
        SpawnElement(cell.x, cell.y, level);
    }
}

// Gives every gap the same level, which makes a ready match wherever at least three of them
// adjoin.
void GameScene::UniformFill() {
    const int level = RandomLevel();
    for (const CreatePos& cell : emptyList) SpawnElement(cell.x, cell.y, level);
}

// Returns the level of the first occupied neighbour in a randomly chosen order, or nothing if all
// three cells are empty or off the board.
std::optional<int> GameScene::ConsultedNeighbourLevel(const CreatePos& cell) const {
    const auto& order = consultOrders[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    for (const Offset& side : order) {
        if (const Element* neighbour = ElementAt(cell.x + side.dx, cell.y + side.dy)) return neighbour->lv;
    }
    return std::nullopt;
}

// Needs at least one gap. A new tile copies a neighbour's level so that few gaps can still
// complete a group: two connected gaps beside a level 3 tile both become 3. Levels above 5 are
// replaced by a random one. coherentNum starts at the number of gaps, so all of them take the
// chosen level.
void GameScene::SmallFill() {
    const std::optional<int> consulted = ConsultedNeighbourLevel(emptyList.front());
    const int level = consulted && *consulted <= 5 ? *consulted : RandomLevel();
    for (const CreatePos& cell : emptyList) {
        SpawnElement(cell.x, cell.y, coherentNum > 0 ? level : RandomLevel());
        --coherentNum;
    }
}

// Grows a connected patch of gaps from a random one and gives it a single level. A neighbour's
// level is copied up to 6, one higher than SmallFill allows.
void GameScene::GroupFill() {
    const CreatePos start = emptyList[static_cast<std::size_t>(engine::Random::Range(0, emptyNum))];
    const std::optional<int> consulted = ConsultedNeighbourLevel(start);
    const int level = consulted && *consulted < 7 ? *consulted : RandomLevel();
    coherentList.push_back(start);
    Grid* startSlot = Slot(start.x, start.y).GetGameObject()->GetComponent<Grid>();
    // The start cell is marked before the growth, or the search would step back and list it twice.
    startSlot->find = true;
    markedGrids.push_back(startSlot);
    FindCoherentCreate(start.x, start.y);
    PlaceCoherentGroup(level);
}

// Depth-first growth over empty cells. The size test sits inside the loop, so the outer calls stop
// too once the patch is full. If the connected gaps run out first, coherentList ends up shorter
// than coherentNum.
void GameScene::FindCoherentCreate(int x, int y) {
    for (const Offset& step : searchOrder) {
        if (static_cast<int>(coherentList.size()) >= coherentNum) return;
        const int nx = x + step.dx;
        const int ny = y + step.dy;
        if (!OnBoard(nx, ny) || ElementAt(nx, ny)) continue;
        Grid* slot = Slot(nx, ny).GetGameObject()->GetComponent<Grid>();
        if (slot->find) continue;
        slot->find = true;
        markedGrids.push_back(slot);
        coherentList.emplace_back(nx, ny, false);
        FindCoherentCreate(nx, ny);
    }
}

void GameScene::PlaceCoherentGroup(int level) {
    // An empty area smaller than the group gets the steered level where the growth reached and the
    // normal fill's neighbour rule elsewhere; a whole group leaves the rest to chance.
    const bool whole = static_cast<int>(coherentList.size()) == coherentNum;
    coherentDone = true;
    for (const CreatePos& cell : coherentList) SpawnElement(cell.x, cell.y, level);
    if (whole) {
        for (const CreatePos& cell : emptyList) {
            if (!ElementAt(cell.x, cell.y)) SpawnElement(cell.x, cell.y, RandomLevel());
        }
    } else {
        NormalFill(emptyList);
    }
    // The marks live on the slots and outlast this refill. Left set, they would block those cells
    // from the next patch.
    for (Grid* slot : markedGrids) slot->find = false;
    EndSteeredRefill();
    // Passes false, so landing after this fill does not fire UPDATE_LASTER_TIME, unlike the other
    // fills.
    Drop(false);
    emptyList.clear();
    coherentList.clear();
    markedGrids.clear();
    emptyNum = 0;
    coherentNum = 0;
    coherentDone = false;
}

// Counts one steered refill. When the last is used up, a new delay is drawn, so swaps start
// counting down again.
void GameScene::EndSteeredRefill() {
    coherentTimes -= 1;
    if (coherentTimes <= 0) {
        coherentTimes = 0;
        coherentDelay = NewCoherentDelay();
    }
}

// num holds the tiles still in the air, and the last to land triggers the next scan. Clearing
// moveTarget keeps a tile from being moved again by the next drop. With nothing to move, the scan
// runs at once, or the chain would stall.
void GameScene::Drop(bool restartsIdleWatch) {
    num = 0;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            Element* tile = ElementAt(x, y);
            if (!tile || !tile->moveTarget) continue;
            ++num;
            engine::Tween::Move(tile->GetTransform(), tile->moveTarget->Position(), dropSeconds)
                .OnComplete([this, restartsIdleWatch] {
                    if (--num == 0) DropLanded(restartsIdleWatch);
                });
            tile->moveTarget = nullptr;
        }
    }
    if (num == 0) DropLanded(restartsIdleWatch);
}

void GameScene::DropLanded(bool restartsIdleWatch) {
    Find();
    if (restartsIdleWatch) EventCenter::GetInstance().EventTrigger(UPDATE_LASTER_TIME);
}

// Comparing each tile with the one above and the one to its left visits every adjacent pair once.
// The result is either a further merge or the end of the chain.
void GameScene::Find() {
    for (int y = 0; y < boardSize; ++y) {
        for (int x = 0; x < boardSize; ++x) {
            Element* tile = ElementAt(x, y);
            if (!tile) continue;
            if (Element* above = ElementAt(x, y + 1); above && above->lv == tile->lv) JoinList(*tile, *above);
            if (Element* left = ElementAt(x - 1, y); left && left->lv == tile->lv) JoinList(*tile, *left);
        }
    }
    EventCenter::GetInstance().EventTrigger(INIT_LIST_INDEX);
    if (groupList.empty()) {
        ChainEnd();
    } else {
        FindEnd(groupList);
    }
}

// Every tile must be at noList when a scan starts, as an older index would point into lists
// already cleared. Lists are not joined when they touch, and a tile can sit in two of them, so
// their sizes serve to choose a start while FindRemoveElement collects the real group. Any group
// of three or more still yields a list of at least three.
void GameScene::JoinList(Element& tile, Element& other) {
    if (other.listIndex == Element::noList) {
        if (tile.listIndex == Element::noList) {
            groupList.push_back({&tile});
            tile.listIndex = static_cast<int>(groupList.size()) - 1;
        }
        groupList[static_cast<std::size_t>(tile.listIndex)].push_back(&other);
        other.listIndex = tile.listIndex;
    } else {
        groupList[static_cast<std::size_t>(other.listIndex)].push_back(&tile);
        tile.listIndex = other.listIndex;
    }
}

// One group merges per scan: the longest list, or the earliest among equals. Other groups wait for
// the scan after the next drop. The value -100 means that no list reached three.
void GameScene::FindEnd(std::vector<std::vector<Element*>>& lists) {
    maxGroupSize = 0;
    maxGroupIndex = -100;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const int size = static_cast<int>(lists[i].size());
        if (size >= 3 && size > maxGroupSize) {
            maxGroupSize = size;
            maxGroupIndex = static_cast<int>(i);
        }
    }
    if (maxGroupIndex == -100) {
        lists.clear();
        ChainEnd();
        return;
    }
    const std::vector<Element*>& chosen = lists[static_cast<std::size_t>(maxGroupIndex)];
    // The lowest tile, and the leftmost in a tie, is where the group merges. It is read out before
    // lists.clear(), which invalidates chosen.
    Element* start = *std::min_element(chosen.begin(), chosen.end(), [](const Element* a, const Element* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    lists.clear();
    // The swap that began the chain is over; its partner is not searched again.
    exchangeTarget = nullptr;
    ++combo;
    GameManager::GetInstance().curElement = AsRect(start->GetTransform());
    findQueue.push_back(start);
    // No swap is under way in a cascade, so both flags are set by hand. Without them RemoveEndMove
    // would wait for tweens that do not exist.
    moveEndB = true;
    moveEndA = true;
    FindRemoveElement(start);
}

// Closes the chain. A steered run ends here even with refills left over, so it does not carry over
// into the next chain.
void GameScene::ChainEnd() {
    if (coherentTimes != 0) {
        coherentTimes = 0;
        coherentDelay = NewCoherentDelay();
    }
    GameManager& manager = GameManager::GetInstance();
    manager.isOperating = false;
    chainRunning = false;
    // The gift is offered before combo returns to 1, because OfferPendingGift reads the final
    // chain length. While switchState is not 1, showGift stays set for a later chain.
    if (manager.switchState == 1 && manager.showGift) {
        manager.showGift = false;
        OfferPendingGift();
    }
    combo = 1;
    SaveMapData();
    // A hint asked for during the chain is shown now. chainRunning is already false, so ShowGuide
    // can go ahead if the board is full.
    if (guideWaiting) {
        guideWaiting = false;
        ShowGuide();
    }
}

void GameScene::OfferPendingGift() {
    // True from the fifteenth merge of the chain on. The draw below picks the first kind three
    // times in four.
    const bool longCombo = combo > 14;
    const std::string kind = engine::Random::Range(0.0f, 10.0f) < 7.5f ? "Paypal" : "Amazon";
    TryShowGameObject<PopUpGift>("PopUpGift", [longCombo, kind](PopUpGift& gift) {
        if (longCombo) gift.soundName = "combeappear";
        gift.Init(kind, 0.0f);
    });
}

void GameScene::DataUpdateAnimation(engine::Text& label, float start, float end, bool plain) {
    CounterRoll::Roll(label, start, end, plain, true);
}

// The type of the amounts decides the last flag given to Roll: false here, true in the float
// overload.
void GameScene::DataUpdateAnimation(engine::Text& label, int start, int end, bool plain) {
    CounterRoll::Roll(label, static_cast<float>(start), static_cast<float>(end), plain, false);
}

// ---- Tool bar -----------------------------------------------------------------------------------------

void GameScene::OnToolButton(int tool) {
    // While the board is busy, a press counts only if a tool is already selected, so a selection
    // can still be cancelled.
    GameManager& manager = GameManager::GetInstance();
    if (propID == 0 && manager.isOperating) return;
    const int stock = GameModel::GetInstance().ItemDic().At(std::to_string(tool)).num;
    if (tool == 3) engine::Debug::Log(std::to_string(propID) + " ; " + (manager.propUsing ? "true" : "false"));
    auto& bus = EventCenter::GetInstance();
    // With stock, pressing the active tool again cancels it, and pressing a different one does
    // nothing until the first is finished. Without stock, the offer opens only when no tool is
    // selected.
    if (stock > 0) {
        if (propID == tool && manager.propUsing) {
            bus.EventTrigger(USE_PROPS_END);
            bus.EventTrigger<int>(PROP_USE_STATUS_CHANGE, propID);
            propID = 0;
        } else if (propID == 0 && !manager.propUsing) {
            propID = tool;
            bus.EventTrigger<int>(USE_PROPS, tool);
            bus.EventTrigger<int>(PROP_USE_STATUS_CHANGE, tool);
        }
        return;
    }
    if (propID == 0) TryShowGameObject<ToolsLayer>("ToolsLayer", [tool](ToolsLayer& offer) { offer.Init(tool); });
}

// ---- Idle hint ----------------------------------------------------------------------------------------

bool GameScene::IsBoardFull() const {
    for (const auto& column : elementGrid) {
        for (const Element* tile : column) {
            if (!tile) return false;
        }
    }
    return true;
}

// Looks from the bottom left for the first tile that one move would bring into a group of three,
// and pulses it until HideGuide. During a chain or with gaps the request is kept for ChainEnd,
// since the search dereferences every cell. If no move works, nothing is shown.
void GameScene::ShowGuide() {
    if (chainRunning || !IsBoardFull()) {
        guideWaiting = true;
        return;
    }
    for (int y = 0; y < boardSize; ++y) {
        for (int x = 0; x < boardSize; ++x) {
            Element& tile = *ElementAt(x, y);
            for (int direction = 0; direction < 4; ++direction) {
                if (!FindGuideElement(tile, direction)) continue;
                guideElement = &tile;
                guideTween = engine::Tween::Scale(tile.GetTransform(), 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
                guideQueue.clear();
                guideList.clear();
                return;
            }
        }
    }
}

// Tests a move without making it, by counting tiles of the same level connected to the target
// cell. If a level 4 tile at (2, 0) would move to (3, 0), and (3, 1) and (3, 2) are level 4, the
// list holds three and the move qualifies.
bool GameScene::FindGuideElement(Element& tile, int direction) {
    // The directions are tried left, up, right, down: the match search's order.
    const Offset step = searchOrder[static_cast<std::size_t>(direction)];
    const int tx = tile.x + step.dx;
    const int ty = tile.y + step.dy;
    if (!OnBoard(tx, ty)) return false;
    // Marked so that the tile is not counted a second time at the place it would leave.
    tile.guideFind = true;
    guideList = {&tile};
    const int sought = tile.lv;
    const auto queueNeighbours = [this, sought](int x, int y) {
        for (const Offset& side : hintNeighbourOrder) {
            Element* neighbour = ElementAt(x + side.dx, y + side.dy);
            if (!neighbour || neighbour->lv != sought || neighbour->guideFind) continue;
            guideQueue.push_back(neighbour);
            guideList.push_back(neighbour);
        }
    };
    queueNeighbours(tx, ty);
    while (!guideQueue.empty()) {
        Element* head = guideQueue.front();
        guideQueue.erase(guideQueue.begin());
        head->guideFind = true;
        queueNeighbours(head->x, head->y);
    }
    const bool found = guideList.size() >= 3;
    // Resets the marks for the next direction. There is no null test here, so the board has to be
    // full, as ShowGuide has checked.
    for (const auto& column : elementGrid) {
        for (Element* each : column) each->guideFind = false;
    }
    guideQueue.clear();
    return found;
}

// Also drops a hint still waiting for the chain to end. Killing the tween can leave the tile at
// any size between 1.0 and 1.2, so the scale is restored.
void GameScene::HideGuide() {
    guideWaiting = false;
    guideTween.Kill();
    if (guideElement) guideElement->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// ---- Shell --------------------------------------------------------------------------------------------

void GameScene::UpdateGameData(GameDataInfo& data) {
    engine::RunGuarded("GameScene", "UpdateGameData", [this, &data] {
        // goldText stands for all four labels: once it is found, none of them is looked up again.
        if (!goldText) {
            goldText = GetControl<engine::Text>("Gold_Num");
            paypalText = GetControl<engine::Text>("Paypal_Num");
            amzText = GetControl<engine::Text>("Amz_Num");
            scoreText = GetControl<engine::Text>("Score_Text");
        }
        if (!goldText || !paypalText || !amzText || !scoreText) {
            throw engine::MissingReferenceFault("the board lacks one of its counter labels");
        }
        const LanguageManager& language = LanguageManager::GetInstance();
        goldText->text = std::to_string(data.gold);
        scoreText->text = std::to_string(data.score);
        paypalText->text = language.MoneyText(data.ppMoney);
        amzText->text = language.MoneyText(data.amzMoney);
    });
}

void GameScene::UpdateItemData(engine::OrderedDictionary<std::string, ItemInfo>& items) {
    engine::RunGuarded("GameScene", "UpdateItemData", [this, &items] {
        // The keys "1" to "3" name both the stock entries and the labels, and they match the tool
        // numbers OnToolButton uses.
        for (int tool = 1; tool <= 3; ++tool) {
            const std::string key = std::to_string(tool);
            RequireControl<engine::Text>("PropNum_" + key).text = std::to_string(items.At(key).num);
        }
    });
}

// Turns the light on at the first unfinished task whose counter has reached its target, and does
// no more work while it is lit. Tasks are fetched by the keys "0", "1" and so on, so the keys must
// run without gaps.
void GameScene::TaskListener(engine::OrderedDictionary<std::string, TaskInfo>& tasks) {
    if (!taskLight || taskLight->GetGameObject()->ActiveSelf()) return;
    if (GameManager::GetInstance().switchState != 1) return;
    engine::RunGuarded("GameScene", "TaskListener", [this, &tasks] {
        const GameDataInfo& data = GameModel::GetInstance().GameData();
        for (std::size_t i = 0; i < tasks.Count(); ++i) {
            const TaskInfo& task = tasks.At(std::to_string(i));
            if (task.isComplete) continue;
            // The highest level reached is the measure for any kind other than 0, 1 and 2.
            int counter = data.maxLv;
            if (task.kind == 0) counter = data.todayScore;
            if (task.kind == 1) counter = data.blockNum;
            if (task.kind == 2) counter = task.id == 9 ? data.combo3Num : data.combo5Num;
            if (counter >= task.target) {
                taskLight->GetGameObject()->SetActive(true);
                return;
            }
        }
    });
}

void GameScene::TaskLightOff() {
    if (taskLight) taskLight->GetGameObject()->SetActive(false);
}

void GameScene::MyFixedUpdate() {
    if (taskLight && taskLight->GetGameObject()->ActiveSelf()) TurnAboutZ(*taskLight->GetTransform(), -1.0f);
}

// Start fires this event, so it runs at least once per scene. The first-game mark is used up in
// either state: a player whose first run had the switch off gets the 10 second air drop delay
// later, not 130.
void GameScene::SwitchChange() {
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    if (GameManager::GetInstance().switchState != 1) {
        if (engine::RectTransform* cashOut = GameManager::GetInstance().cashOutBtn.Get()) {
            cashOut->GetGameObject()->SetActive(false);
        }
        if (data.isFirstGame) {
            data.isFirstGame = false;
            model.SaveGameData();
        }
        return;
    }
    TaskListener(model.TaskDic());
    float delay = 10.0f;
    if (data.isFirstGame) {
        delay = 130.0f;
        data.isFirstGame = false;
        model.SaveGameData();
    }
    Invoke(
        "AirDrop", [this] { AirDrop(); }, delay);
    if (auto* gold = GetControl<engine::Button>("Gold_Btn")) gold->interactable = true;
    engine::RunGuarded("GameScene", "cash-out countdown", [this, &model] {
        // An activity without an end time is started first, so that the countdown has one to work
        // with.
        if (model.specialData.endTime.empty()) countdown.StartActivity();
        countdown.CashOutCD();
    });
}

void GameScene::AirDrop() {
    // The switch is tested again because it may have changed during the delay.
    if (GameManager::GetInstance().switchState == 1) TryShowGameObject("AirDropLayer");
}

void GameScene::AgainShowAirDrop() {
    Invoke(
        "AirDrop", [this] { AirDrop(); }, 15.0f);
}

// The flag is saved before the layer opens. StartMerge tests it, so the next level 7 merge does
// not ask again.
void GameScene::ShowRateUS() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().showRateUS = false;
    model.SaveGameData();
    TryShowGameObject("RateUS");
}

// Dispatches on the button's object name, so renaming a button in the scene disconnects it here.
// Names not listed only make the click sound.
void GameScene::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    const int step = GameModel::GetInstance().specialData.step;
    if (name == "CashOut_Btn") {
        if (step == 5) {
            cashout::OpenSpecialOrder();
        } else {
            TryShowGameObject("SpecoialLayer");
        }
    } else if (name == "Setting_Btn") {
        TryShowGameObject("Setting");
    } else if (name == "Paypal_Btn") {
        if (step <= 4) {
            TryShowGameObjectUnlessPresent("SpecoialLayer");
        } else {
            cashout::OpenRedeem("Paypal");
        }
    } else if (name == "Amz_Btn") {
        cashout::OpenRedeem("Amazon");
    } else if (name == "Gold_Btn") {
        TryShowGameObjectUnlessPresent("ShopLayer");
    } else if (name == "Task_Btn") {
        TryShowGameObject("QuestLayer");
    } else if (name == "Gift_Btn") {
        TryShowGameObject("SpecialAwards");
    } else if (name == "Spin_Btn") {
        TryShowGameObject("SpinLayer");
    } else if (name == "Prop_1" || name == "Prop_2" || name == "Prop_3") {
        // The last character is the tool number: '2' - '0' makes "Prop_2" tool 2. This works for
        // single digits.
        OnToolButton(name.back() - '0');
    }
}
