// Any text as a stored time, read in each culture of the language entries and through ParseAny; a time
// that reads back writes again.
#include <cstdint>
#include <vector>

#include "engine/platform/Culture.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<engine::Culture> cultures = [] {
        std::vector<engine::Culture> all;
        for (const std::string_view name : engine::Culture::Names()) all.emplace_back(name);
        return all;
    }();
    if (size == 0) return 0;
    // The first byte picks the culture, the rest is the text.
    const engine::Culture& culture = cultures[data[0] % cultures.size()];
    const std::string_view text = quintile::fuzz::FuzzEngine::Text(data + 1, size - 1);
    if (const auto parsed = culture.TryParse(text)) culture.Format(*parsed);
    if (const auto parsed = culture.ParseAny(text)) culture.Format(parsed->value);
    return 0;
}
