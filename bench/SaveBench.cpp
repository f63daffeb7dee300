#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/JsonMgr.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/JsonMapper.h"
#include "engine/runtime/JsonText.h"
#include "engine/testing/Harness.h"
#include "model/GameModel.h"

namespace {

/// The saves of one merge on a full board, in the order the board makes them: the event marks, the game
/// record at each tile's arrival, the tasks, and the board once it settles.
template <class Step>
void ForEachSaveOfAMerge(GameModel& model, Step&& step) {
    step(model.umEvent, "UMEvent");
    step(model.GameData(), "GameData");
    step(model.GameData(), "GameData");
    step(model.TaskDic(), "TaskData");
    step(model.GameData(), "GameData");
    step(model.TaskDic(), "TaskData");
    step(model.GameData(), "GameData");
    step(model.elementList, "Element_List");
    step(model.GameData(), "GameData");
}

/// A started game with a full board.
class GameInPlay {
public:
    GameInPlay() {
        GameModel& model = GameModel::GetInstance();
        model.Init();
        model.GameData().ppMoney = 123.45f;
        model.elementList.clear();
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) model.elementList.emplace_back(x, y, 1 + (x + y) % 4, false);
        }
    }

private:
    engine::testing::Harness harness_{std::filesystem::path(QUINTILE_ASSET_DIR)};
};

/// What a merge's saves cost the main thread: serialising plus handing the bytes to the writer. Between
/// merges the writer catches up, as it does in play.
void SaveAMergesRecordsOnTheMainThread(benchmark::State& state) {
    GameInPlay game;
    JsonMgr& files = JsonMgr::GetInstance();
    for (auto _ : state) {
        ForEachSaveOfAMerge(GameModel::GetInstance(),
                            [&files](const auto& record, const char* file) { files.SaveData(record, file, Mapper); });
        state.PauseTiming();
        engine::SaveQueue::Current().Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveAMergesRecordsOnTheMainThread)->Unit(benchmark::kMicrosecond);

/// The floor: serialising the same records alone.
void SerialiseAMergesRecords(benchmark::State& state) {
    GameInPlay game;
    for (auto _ : state) {
        ForEachSaveOfAMerge(GameModel::GetInstance(), [](const auto& record, const char* file) {
            benchmark::DoNotOptimize(engine::json::Dump(engine::json::ToJson(record, {true, file}), file));
        });
    }
}
BENCHMARK(SerialiseAMergesRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
