#include <benchmark/benchmark.h>

#include "core/JsonMgr.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/JsonMapper.h"
#include "engine/testing/Harness.h"
#include "model/GameDataInfo.h"

namespace {

GameDataInfo Record() {
    GameDataInfo record;
    record.ppMoney = 123.45f;
    record.amzMoney = 67.8f;
    return record;
}

/// What a save costs the main thread: serialising plus handing the bytes to the writer.
void SaveOneRecordOnTheMainThread(benchmark::State& state) {
    engine::testing::Harness harness;
    JsonMgr& files = JsonMgr::GetInstance();
    const GameDataInfo record = Record();
    for (auto _ : state) files.SaveData(record, "GameData", Mapper);
    engine::SaveQueue::Current().Drain();
}
BENCHMARK(SaveOneRecordOnTheMainThread);

/// The floor: serialising the record alone.
void SerialiseOneRecord(benchmark::State& state) {
    const GameDataInfo record = Record();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToJson(record, {true}).dump());
}
BENCHMARK(SerialiseOneRecord);

}  // namespace
