#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/CreatePos.h"
#include "board/Grid.h"
#include "cashout/CashOutCountdown.h"
#include "core/BasePanel.h"
#include "engine/object/Math.h"
#include "engine/runtime/OrderedDictionary.h"
#include "engine/tween/Tween.h"

class Element;
struct GameDataInfo;
struct ItemInfo;
struct TaskInfo;

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

/// The board screen, controller of the scene "Game": the 5×5 board (deal and saved board, swipe, match,
/// merge travel, refill, cascade and chain end), the hearts, the tool bar's selection, the idle hint's
/// search, and the shell around it (registration, counters, buttons, switch, airdrop timer, task light).
///
/// A chain runs from a swap (or a tool) through search → travel → level-up → refill → drop → scan for
/// each group and ends when the scan finds none; `GameManager.isOperating` holds the input lock for that
/// whole time and the saved board is written only between chains.
class GameScene : public BasePanel {
public:
    /// Row spacing of the slots; a new tile starts (5 − y) rows above its slot.
    static constexpr float rowHeight = 160.0f;
    static constexpr int maxHearts = 5;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GameScene>(*this); }

    /// The tile in a cell, or nothing while the cell waits for the refill (or off the board).
    Element* ElementAt(int x, int y) const;
    /// True from the first group or refill of a chain until the chain ends.
    bool IsChainRunning() const { return chainRunning; }

    void AddHP(int n);
    void SaveMapData();
    void MaxLVChange();
    void ShowRateUS();
    /// Opens the airdrop while the cash features are on; it runs as a delayed call on this screen.
    void AirDrop();

    // Board.
    engine::Transform* elementParent = nullptr;
    std::array<std::array<engine::Transform*, Grid::boardSize>, Grid::boardSize> gridSlots{};
    std::array<std::array<Element*, Grid::boardSize>, Grid::boardSize> elementGrid{};
    std::vector<int> lvPool;
    bool isLoadMap = false;

    // Swipe and match.
    std::vector<Element*> clearElement;
    std::vector<Element*> findQueue;
    bool isRemove = false;
    bool moveEndB = false;
    bool moveEndA = false;
    int maxTargetCount = 0;
    Element* exchangeTarget = nullptr;
    int combo = 1;

    // Refill and cascade.
    std::vector<std::vector<Element*>> groupList;
    int maxGroupSize = 0;
    int maxGroupIndex = -100;
    int num = 0;
    std::vector<CreatePos> emptyList;
    int coherentDelay = 0;
    int coherentTimes = 0;
    int emptyNum = 0;
    int coherentNum = 0;
    std::vector<CreatePos> coherentList;
    bool coherentDone = false;
    std::vector<Grid*> markedGrids;

    // Tool bar.
    int propID = 0;

    // Idle hint.
    std::vector<Element*> guideQueue;
    engine::Tween guideTween;
    std::vector<Element*> guideList;
    Element* guideElement = nullptr;

    // Shell.
    engine::Text* goldText = nullptr;
    engine::Text* paypalText = nullptr;
    engine::Text* amzText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Image* taskLight = nullptr;
    float stayTime = 0.0f;
    std::vector<const engine::Sprite*> realCOIcons;
    /// The special activity's countdown on "CashOut_Btn".
    CashOutCountdown countdown{CashOutCountdown::Host::Board};

protected:
    void AddEventListener() override;
    void Awake() override;
    void Start() override;
    void MyFixedUpdate() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    /// Measures the screen and scales the interface groups and backgrounds to it; again whenever it changes.
    void FitScreen();
    // Board set-up and saved board.
    void InitData();
    void RegisterSlots();
    void CreateElement();
    void DealBoard();
    /// Places the saved board; false (nothing placed) when the list is not one tile for each cell.
    bool LoadMapData();
    Element* PlaceElement(int x, int y, int level, bool tagged);
    void SetCell(Element& tile, int x, int y);
    engine::Transform& Slot(int x, int y) const;

    // Swipe, match and merge travel.
    void ExchangeMove(Element* dragged);
    void Bump(Element& dragged, Element& partner);
    /// The flood fill from the head of `findQueue`; true when it found a group.
    bool FindRemoveElement(Element* start);
    void AddTargetPoint(Element& reached, const Element& from);
    void StartMerge(int level);
    void RemoveEndMove();
    void RemoveSingleElement(Element* removed);

    // Refill, cascade and chain end.
    void RemoveEndCreate();
    void Gravity();
    void NormalFill(const std::vector<CreatePos>& cells);
    void UniformFill();
    void SmallFill();
    void GroupFill();
    void FindCoherentCreate(int x, int y);
    void PlaceCoherentGroup(int level);
    void EndSteeredRefill();
    /// Swaps to wait before the next run of steered refills.
    static int NewCoherentDelay();
    void Drop(bool restartsIdleWatch);
    /// Levels that a fill must avoid next to a cell: its left, lower and right tiles.
    void RemoveNeighbourLevels(int x, int y);
    /// The level of the first neighbour of `cell` holding a tile, in one of three orders drawn at random.
    std::optional<int> ConsultedNeighbourLevel(const CreatePos& cell) const;
    /// A new tile in an empty cell, waiting above the board for the drop.
    Element* SpawnElement(int x, int y, int level);
    void DropLanded(bool restartsIdleWatch);
    void ResetLvPool();
    int DrawFromLvPool();
    void Find();
    void JoinList(Element& tile, Element& other);
    void FindEnd(std::vector<std::vector<Element*>>& lists);
    void ChainEnd();
    void OfferPendingGift();

    // Tool bar.
    void OnToolButton(int tool);
    void InitPropID() { propID = 0; }

    // Idle hint.
    void ShowGuide();
    void HideGuide();
    bool FindGuideElement(Element& tile, int direction);
    bool IsBoardFull() const;

    // Shell.
    void UpdateGameData(GameDataInfo& data);
    void UpdateItemData(engine::OrderedDictionary<std::string, ItemInfo>& items);
    void TaskListener(engine::OrderedDictionary<std::string, TaskInfo>& tasks);
    void TaskLightOff();
    void SwitchChange();
    void AgainShowAirDrop();
    void ControllableUpdate();

    bool chainRunning = false;
    /// A swap that formed no group releases the lock once both of its moves have ended.
    bool releaseAfterSwap = false;
    /// The idle limit passed while the board could not be searched; the search runs at the chain's end.
    bool guideWaiting = false;
};
