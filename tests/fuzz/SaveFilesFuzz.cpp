// Any bytes as a save file: every record type loads (defaults when the file is refused) and saves again
// without an escaped exception, and what it saves loads back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/JsonMgr.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "model/GameModel.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

template <class T>
void LoadSaveAndLoadAgain(std::string_view text) {
    JsonMgr& files = JsonMgr::GetInstance();
    // The last input's save may still be queued for the same file.
    engine::SaveQueue::Current().Drain();
    engine::File::WriteAllText(engine::Paths::PersistentDataPath() / "Record.json", text);
    const T loaded = files.LoadData<T>("Record");
    files.SaveData(loaded, "Record");
    const T again = files.LoadData<T>("Record");
    if (!(again == loaded)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzz = quintile::fuzz::FuzzEngine::Get();
    const std::string_view text = quintile::fuzz::FuzzEngine::Text(data, size);
    LoadSaveAndLoadAgain<GameDataInfo>(text);
    LoadSaveAndLoadAgain<SpinInfo>(text);
    LoadSaveAndLoadAgain<UMEvent>(text);
    LoadSaveAndLoadAgain<SpecialEventData>(text);
    LoadSaveAndLoadAgain<SpecialAwardsData>(text);
    LoadSaveAndLoadAgain<engine::OrderedDictionary<std::string, ItemInfo>>(text);
    LoadSaveAndLoadAgain<engine::OrderedDictionary<std::string, TaskInfo>>(text);
    LoadSaveAndLoadAgain<engine::OrderedDictionary<std::string, RedeemItemInfo>>(text);
    LoadSaveAndLoadAgain<engine::OrderedDictionary<std::string, OrderInfo>>(text);
    LoadSaveAndLoadAgain<std::vector<std::string>>(text);
    LoadSaveAndLoadAgain<std::vector<ElementData>>(text);
    fuzz.ClearDataFolder();
    return 0;
}
