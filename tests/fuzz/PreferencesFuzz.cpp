// Any bytes as the preference store: the store opens (empty when refused), every getter answers, the
// field-by-field serializer loads a record with lists and dictionaries, and the store saves again.
#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerprefsDataMgr.h"
#include "engine/platform/File.h"
#include "model/GameDataInfo.h"
#include "model/TaskInfo.h"
#include "tests/fuzz/FuzzEngine.h"

namespace {

struct Stored {
    GameDataInfo game;
    std::vector<std::string> names;
    std::vector<TaskInfo> tasks;
    engine::OrderedDictionary<std::string, int> counts;
    template <class Fields>
    void MapFields(Fields& fields) {
        fields("game", game);
        fields("names", names);
        fields("tasks", tasks);
        fields("counts", counts);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzz = quintile::fuzz::FuzzEngine::Get();
    engine::File::WriteAllText(fuzz.harness.DataDir() / engine::PlayerPrefs::fileName,
                               quintile::fuzz::FuzzEngine::Text(data, size));
    fuzz.Restart();
    for (const char* key : {"SoundSwitch", "RealGiftOpen", "RealGiftStartTime", "RealGiftEndTime", "PhoneIsRedeem"}) {
        engine::PlayerPrefs::GetInt(key, 1);
        engine::PlayerPrefs::GetFloat(key, 1.0f);
        engine::PlayerPrefs::GetString(key, "none");
    }
    const Stored stored = PlayerprefsDataMgr::GetInstance().LoadData<Stored>("Save");
    PlayerprefsDataMgr::GetInstance().SaveData(stored, "Save");
    fuzz.ClearDataFolder();
    return 0;
}
