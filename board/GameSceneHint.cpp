// The idle hint: the search for a tile that can make a group, and its pulse.
#include "board/GameScene.h"

#include "board/Element.h"
#include "board/Grid.h"

// Searches the board for a swap that would bring three equal tiles together and makes the tile to
// be moved pulse. `ShowGuide` tries the tiles from the bottom row up and stops at the first hit;
// during a chain or with a hole on the board it only sets `guideWaiting`, which `ChainEnd` acts
// on. `HideGuide` ends the pulse and withdraws a waiting search.
bool GameScene::IsBoardFull() const {
    for (const auto& column : elementGrid) {
        for (const Element* tile : column) {
            if (!tile) return false;
        }
    }
    return true;
}

void GameScene::ShowGuide() {
    if (chainRunning || !IsBoardFull()) {
        guideWaiting = true;
        return;
    }
    for (int y = 0; y < Grid::boardSize; ++y) {
        for (int x = 0; x < Grid::boardSize; ++x) {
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

// Counts as if the tile already stood in the target cell, without swapping anything. The tile
// itself is the first entry and is marked as found, so two equal tiles connected to the target are
// enough: 1 + 2 = 3.
bool GameScene::FindGuideElement(Element& tile, int direction) {
    // The directions are tried left, up, right, down: the match search's order.
    const Grid::Offset step = Grid::searchOrder[static_cast<std::size_t>(direction)];
    const int tx = tile.x + step.dx;
    const int ty = tile.y + step.dy;
    if (!Grid::OnBoard(tx, ty)) return false;
    tile.guideFind = true;
    guideList = {&tile};
    const int sought = tile.lv;
    const auto queueNeighbours = [this, sought](int x, int y) {
        for (const Grid::Offset& side : Grid::hintNeighbourOrder) {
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
    // No null test is needed here, because `ShowGuide` has checked that the board is full.
    for (const auto& column : elementGrid) {
        for (Element* each : column) each->guideFind = false;
    }
    guideQueue.clear();
    return found;
}

void GameScene::HideGuide() {
    guideWaiting = false;
    guideTween.Kill();
    if (guideElement) guideElement->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}
