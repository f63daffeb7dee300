// Any bytes as a language entry's text table and as the configuration text of the ticker names: the
// language loads, and the names the model seeds from it are saved and load back the same whenever the
// text is UTF-8.
#include <cstdint>
#include <string>

#include "core/JsonMgr.h"
#include "engine/platform/Utf8.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzz = quintile::fuzz::FuzzEngine::Get();
    if (size == 0) return 0;
    // The first byte picks one of the entries that have a table, the rest is the text.
    const int entry = 1 + data[0] % (LanguageManager::entryCount - 1);
    const std::string_view text = quintile::fuzz::FuzzEngine::Text(data + 1, size - 1);
    {
        const std::string& table = LanguageManager::GetInstance().languageNames[static_cast<std::size_t>(entry)];
        quintile::test::AssetFolder::WriteText(fuzz.assets.Bundle("txt") / (table + ".txt"), text);
        quintile::test::AssetFolder::WriteText(fuzz.assets.Bundle("config") / "Email.txt", text);
    }
    fuzz.Restart();

    LanguageManager& language = LanguageManager::GetInstance();
    language.languageIndex = entry;
    language.LanguageChange();

    GameModel& model = GameModel::GetInstance();
    model.Init();
    const bool isUtf8 = engine::Utf8::Encode(engine::Utf8::Decode(text)) == text;
    if (isUtf8 && JsonMgr::GetInstance().LoadData<std::vector<std::string>>("EmailAddress") != model.emailList) {
        std::abort();
    }
    fuzz.ClearDataFolder();
    std::filesystem::remove_all(fuzz.assets.Root() / "Android");
    return 0;
}
