#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "board/Element.h"
#include "board/GameScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSources.h"
#include "engine/testing/Harness.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace quintile::test {

/// The game's own asset folder, as the board tests read it: every bundle of the repository, in a folder
/// where a test may add a stand-in template for a screen that another part of the game provides.
class BoardAssets {
public:
    BoardAssets() {
        const std::filesystem::path real = std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            if (entry.path().filename() == "Android") continue;
            std::filesystem::create_directory_symlink(entry.path(), folder_.Root() / entry.path().filename());
        }
        for (const auto& bundle : std::filesystem::directory_iterator(real / "Android")) {
            const std::string name = bundle.path().filename().string();
            if (name == "prefab") continue;
            std::filesystem::create_directories(folder_.Root() / "Android");
            std::filesystem::create_directory_symlink(bundle.path(), folder_.Root() / "Android" / name);
        }
        for (const auto& file : std::filesystem::directory_iterator(real / "Android" / "prefab")) {
            std::filesystem::create_symlink(file.path(), folder_.Bundle("prefab") / file.path().filename());
        }
    }

    const std::filesystem::path& Root() const { return folder_.Root(); }

    /// A bare screen under a template name that another part of the game provides, unless it has
    /// provided it already; it lets a test see that the board opened it. Add before the board opens.
    void StandIn(const std::string& templateName) const {
        const std::filesystem::path file = folder_.Bundle("prefab") / (templateName + ".json");
        if (!std::filesystem::exists(file)) {
            AssetFolder::WriteText(file, R"({"name": ")" + templateName + R"(", "rect": {}})");
        }
    }

private:
    AssetFolder folder_;
};

using Levels = std::array<std::array<int, 5>, 5>;

/// The level at board cell (x, y) of rows written top row first.
inline int& LevelAtCell(Levels& rowsTopFirst, int x, int y) {
    return rowsTopFirst[static_cast<std::size_t>(4 - y)][static_cast<std::size_t>(x)];
}
inline int LevelAtCell(const Levels& rowsTopFirst, int x, int y) {
    return rowsTopFirst[static_cast<std::size_t>(4 - y)][static_cast<std::size_t>(x)];
}

/// A board without a group, rows top first. Swiping (3, 0) left merges the three 3s of the bottom row
/// into (2, 0); swiping (4, 0) up exchanges two tiles without forming a group.
constexpr Levels calmBoard{{
    {1, 2, 1, 2, 1},
    {2, 1, 2, 1, 2},
    {1, 2, 1, 2, 1},
    {2, 1, 2, 1, 2},
    {3, 3, 1, 3, 4},
}};

/// Puts the test's temporary folders in memory where the machine has such a folder: the board saves
/// after nearly every move, and each save waits for the disk.
class MemoryTemporaryFolder {
public:
    MemoryTemporaryFolder() {
        if (std::filesystem::is_directory("/dev/shm")) environment_.Set("TMPDIR", "/dev/shm");
    }

private:
    ScopedEnvironment environment_;
};

/// The board scene "Game" headless, on the real scene and templates, with the harness's fixed seed.
class BoardTest : public testing::Test {
protected:
    BoardTest() {
        RegisterGameComponents();
        harness.GetEngine().Scenes().AddSource(engine::SceneSources::FromBundle("scene"));
        GameModel::GetInstance().Init();
        GameModel::GetInstance().GameData().isGuide = false;
    }

    /// Loads the scene and runs its first frame; the intro then runs over it for 2.6 s.
    GameScene& OpenBoard() {
        harness.GetEngine().Scenes().LoadScene("Game");
        harness.Step();
        harness.Step();
        board = engine::GameObject::FindObjectOfType<GameScene>();
        if (!board) throw engine::Fault("the scene 'Game' has no board");
        return *board;
    }
    /// Opens the board and waits for the intro to end.
    GameScene& OpenAndPlay() {
        OpenBoard();
        harness.Advance(3.0f);
        return *board;
    }

    /// Opens a board restored from a saved list whose rows are given top row first (as the board shows
    /// them), then goes on with it at the resume tip.
    GameScene& OpenRestored(const Levels& rowsTopFirst) {
        GameModel::GetInstance().elementList = SavedList(rowsTopFirst);
        GameModel::GetInstance().SaveElementList();
        OpenBoard();
        harness.Advance(0.6f);
        harness.Click("Yes_Btn");
        harness.Advance(0.4f);
        return *board;
    }

    static std::vector<ElementData> SavedList(const Levels& rowsTopFirst) {
        std::vector<ElementData> list;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) list.emplace_back(x, y, LevelAtCell(rowsTopFirst, x, y), false);
        }
        return list;
    }

    int LevelAt(int x, int y) const {
        const Element* tile = board->ElementAt(x, y);
        return tile ? tile->lv : 0;
    }

    /// Drags a tile 90 pixels in a direction ("Right", "Left", "Up", "Down").
    void Swipe(int x, int y, const std::string& direction) {
        const float dx = direction == "Right" ? 90.0f : direction == "Left" ? -90.0f : 0.0f;
        const float dy = direction == "Up" ? 90.0f : direction == "Down" ? -90.0f : 0.0f;
        harness.Drag("Element_" + std::to_string(x) + "_" + std::to_string(y), dx, dy, 3);
    }

    /// Steps until the input lock is free and no chain runs; false when that takes over `limit` seconds.
    bool Settle(float limit = 60.0f, float dt = 1.0f / 60.0f) {
        const GameManager& manager = GameManager::GetInstance();
        for (float waited = 0.0f; waited < limit; waited += dt) {
            if (!manager.isOperating && !board->IsChainRunning()) return true;
            harness.Step(dt);
        }
        return false;
    }

    MemoryTemporaryFolder memoryFolder;
    BoardAssets assets;
    engine::testing::Harness harness{assets.Root()};
    GameScene* board = nullptr;
};

}  // namespace quintile::test
