// The refill after a group, the cascade of groups it makes, and the end of the chain.
#include "board/GameScene.h"

#include <algorithm>

#include "board/Element.h"
#include "board/Grid.h"
#include "board/ShowScreen.h"
#include "core/EventCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Random.h"
#include "model/GameManager.h"
#include "rewards/PopUpGift.h"

namespace {

// Fills empty cells, lets the tiles fall and scans the board for new groups. `RemoveEndCreate`
// starts a round: tiles sink, the holes are listed, and their levels are chosen either to differ
// from the neighbours or, while `coherentTimes` is above zero, to favour groups. `Drop` counts its
// moves in `num`, and the last landing starts the scan. The scan passes the largest group to the
// match search, or ends the chain, which releases the lock and saves the board.
constexpr float dropSeconds = 0.3f;

int RandomLevel() {
    return engine::Random::Range(1, 6);
}

}  // namespace

int GameScene::NewCoherentDelay() {
    return engine::Random::Range(2, 7);
}

void GameScene::RemoveEndCreate() {
    chainRunning = true;
    Gravity();
    for (int x = 0; x < Grid::boardSize; ++x) {
        for (int y = 0; y < Grid::boardSize; ++y) {
            if (!ElementAt(x, y)) emptyList.emplace_back(x, y, false);
        }
    }
    emptyNum = static_cast<int>(emptyList.size());
    if (coherentTimes == 0) {
        NormalFill(emptyList);
    } else {
        // The steered group takes 3 or 4 of four holes, 3 to 5 of five, and 3 or 4 of six or more.
        // If it is smaller than the number of holes, `GroupFill` also does the drop and the
        // tidying up, hence the early return. If it equals that number, all holes get one level;
        // one or two holes go to `SmallFill`.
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

// `write` is the lowest free row of the column. Tiles at rows 0, 2 and 4 end at 0, 1 and 2; the
// first gets no `moveTarget`, so `Drop` leaves it alone.
void GameScene::Gravity() {
    for (int x = 0; x < Grid::boardSize; ++x) {
        int write = 0;
        for (int y = 0; y < Grid::boardSize; ++y) {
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

void GameScene::RemoveNeighbourLevels(int x, int y) {
    for (const Grid::Offset& side : {Grid::Offset{-1, 0}, Grid::Offset{0, -1}, Grid::Offset{1, 0}}) {
        if (const Element* neighbour = ElementAt(x + side.dx, y + side.dy)) std::erase(lvPool, neighbour->lv);
    }
}

// `PlaceElement` puts the tile in its slot, so it is raised afterwards. New tiles all start level
// with row 5: for y = 3 that is 2 × 160 = 320 above the slot.
Element* GameScene::SpawnElement(int x, int y, int level) {
    Element* tile = PlaceElement(x, y, level, false);
    tile->moveTarget = &Slot(x, y);
    const engine::Vector3 slotAt = tile->moveTarget->LocalPosition();
    tile->GetTransform()->SetLocalPosition(
        {slotAt.x, slotAt.y + static_cast<float>(Grid::boardSize - y) * rowHeight, slotAt.z});
    return tile;
}

void GameScene::NormalFill(const std::vector<CreatePos>& cells) {
    for (const CreatePos& cell : cells) {
        if (ElementAt(cell.x, cell.y)) continue;
        RemoveNeighbourLevels(cell.x, cell.y);
        const int level = DrawFromLvPool();
        ResetLvPool();
        SpawnElement(cell.x, cell.y, level);
    }
}

void GameScene::UniformFill() {
    const int level = RandomLevel();
    for (const CreatePos& cell : emptyList) SpawnElement(cell.x, cell.y, level);
}

std::optional<int> GameScene::ConsultedNeighbourLevel(const CreatePos& cell) const {
    const auto& order = Grid::consultOrders[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    for (const Grid::Offset& side : order) {
        if (const Element* neighbour = ElementAt(cell.x + side.dx, cell.y + side.dy)) return neighbour->lv;
    }
    return std::nullopt;
}

// A neighbour of the first hole lends its level if that is 5 or lower; otherwise a random 1 to 5
// is used. `coherentNum` starts at the number of holes, so each hole gets this level and the
// counter ends at 0.
void GameScene::SmallFill() {
    const std::optional<int> consulted = ConsultedNeighbourLevel(emptyList.front());
    const int level = consulted && *consulted <= 5 ? *consulted : RandomLevel();
    for (const CreatePos& cell : emptyList) {
        SpawnElement(cell.x, cell.y, coherentNum > 0 ? level : RandomLevel());
        --coherentNum;
    }
}

void GameScene::GroupFill() {
    const CreatePos start = emptyList[static_cast<std::size_t>(engine::Random::Range(0, emptyNum))];
    const std::optional<int> consulted = ConsultedNeighbourLevel(start);
    const int level = consulted && *consulted < 7 ? *consulted : RandomLevel();
    coherentList.push_back(start);
    Grid* startSlot = Slot(start.x, start.y).GetGameObject()->GetComponent<Grid>();
    startSlot->find = true;
    markedGrids.push_back(startSlot);
    FindCoherentCreate(start.x, start.y);
    PlaceCoherentGroup(level);
}

// Grows depth first over connected holes until `coherentNum` cells are listed; the size test also
// stops the outer calls as the recursion returns. With two separate pockets of two holes and a
// group of three, growth ends at 2 cells and `PlaceCoherentGroup` treats the group as incomplete.
void GameScene::FindCoherentCreate(int x, int y) {
    for (const Grid::Offset& step : Grid::searchOrder) {
        if (static_cast<int>(coherentList.size()) >= coherentNum) return;
        const int nx = x + step.dx;
        const int ny = y + step.dy;
        if (!Grid::OnBoard(nx, ny) || ElementAt(nx, ny)) continue;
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
    // A mark left set would bar its cell from the next growth.
    for (Grid* slot : markedGrids) slot->find = false;
    EndSteeredRefill();
    Drop(false);
    emptyList.clear();
    coherentList.clear();
    markedGrids.clear();
    emptyNum = 0;
    coherentNum = 0;
    coherentDone = false;
}

void GameScene::EndSteeredRefill() {
    coherentTimes -= 1;
    if (coherentTimes <= 0) {
        coherentTimes = 0;
        coherentDelay = NewCoherentDelay();
    }
}

void GameScene::Drop(bool restartsIdleWatch) {
    num = 0;
    for (int x = 0; x < Grid::boardSize; ++x) {
        for (int y = 0; y < Grid::boardSize; ++y) {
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
    // When nothing has to move, no tween will report back, so the scan is started from here or the
    // chain would never end.
    if (num == 0) DropLanded(restartsIdleWatch);
}

void GameScene::DropLanded(bool restartsIdleWatch) {
    Find();
    if (restartsIdleWatch) EventCenter::GetInstance().EventTrigger(UPDATE_LASTER_TIME);
}

// Looking up and left from each tile meets each adjacent pair once.
void GameScene::Find() {
    for (int y = 0; y < Grid::boardSize; ++y) {
        for (int x = 0; x < Grid::boardSize; ++x) {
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

// Lists that meet are not merged: a tile already in one is added to the other's as well. Three
// entries still need three connected tiles, and the lists only choose where the next search
// starts; `FindRemoveElement` works out the group itself.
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

// Takes the largest list, the first among equals, and starts from its lowest, then leftmost tile.
// Other groups wait for the scan after the next drop. `chosen` refers into `lists`, so `start` has
// to be read before the clear.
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
    Element* start = *std::min_element(chosen.begin(), chosen.end(), [](const Element* a, const Element* b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    lists.clear();
    // The swap that began the chain is over; its partner is not searched again.
    exchangeTarget = nullptr;
    ++combo;
    GameManager::GetInstance().curElement = start->GetGameObject()->GetRectTransform();
    findQueue.push_back(start);
    // No swap is under way, so both flags are raised by hand; otherwise `RemoveEndMove` would wait
    // for moves that never come.
    moveEndB = true;
    moveEndA = true;
    FindRemoveElement(start);
}

void GameScene::ChainEnd() {
    // Steering does not outlast the chain: with 12 refills granted and 3 used, the other 9 lapse
    // and a new delay of 2 to 6 swaps begins.
    if (coherentTimes != 0) {
        coherentTimes = 0;
        coherentDelay = NewCoherentDelay();
    }
    GameManager& manager = GameManager::GetInstance();
    manager.isOperating = false;
    chainRunning = false;
    if (manager.switchState == 1 && manager.showGift) {
        manager.showGift = false;
        OfferPendingGift();
    }
    // `OfferPendingGift` compares `combo` with 14, so the reset has to follow it.
    combo = 1;
    SaveMapData();
    // `ShowGuide` only postpones itself while `chainRunning` is set, so it runs after that flag
    // has been lowered.
    if (guideWaiting) {
        guideWaiting = false;
        ShowGuide();
    }
}

void GameScene::OfferPendingGift() {
    const bool longCombo = combo > 14;
    const std::string kind = engine::Random::Range(0.0f, 10.0f) < 7.5f ? "Paypal" : "Amazon";
    TryShowGameObject<PopUpGift>("PopUpGift", [longCombo, kind](PopUpGift& gift) {
        if (longCombo) gift.soundName = "combeappear";
        gift.Init(kind, 0.0f);
    });
}
