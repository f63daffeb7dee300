/*
 * Picks one language entry from the device's language and region, and takes the currency sign,
 * rate, country tag, date culture and text table from parallel tables under that one index.
 * LoadLanguage does this once; LanguageChange applies an index that was set beforehand. Screens
 * then ask for texts by line number and for dollar amounts converted at the entry's rate. Entry 0
 * is the fallback and shows the English literals from the code.
 */
#include "model/LanguageManager.h"

#include <cmath>
#include <string_view>

#include "core/AssetBundleMgr.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Ascii.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace {

using engine::SystemLanguage;

/// Date culture of each entry. An Arabic entry is chosen by the region of its tag, so its culture is
/// also "ar-" and that region.
constexpr std::array<std::string_view, LanguageManager::entryCount> cultureNames{
    "en-us", "id",    "zh",    "pt-br", "vi",    "en-ph", "ja-jp", "es-es", "es-mx", "es-ar", "es-co",
    "es-pe", "es-cl", "ar-eg", "ar-ma", "ar-sa", "ar-ae", "ar-kw", "ar-qa", "ar-om", "ar-bh", "tr-tr"};

// These bounds must match the positions of the "ar-" cultures above, "ar-eg" at 13 to "ar-bh" at
// 20. They decide both which tags are compared with the region and which tables are shaped.
constexpr int firstArabicEntry = 13;
constexpr int lastArabicEntry = 20;

bool IsArabicEntry(int index) {
    return index >= firstArabicEntry && index <= lastArabicEntry;
}

}  // namespace

void LanguageManager::LoadLanguage() {
    if (isLoad) return;
    isLoad = true;
    textDic.clear();
    languageIndex = 0;
    rate = 1.0f;
    culture = engine::Culture("en-us");

    if (const std::optional<int> entry = ChooseEntry(engine::Device::Language(), engine::Device::Region())) {
        languageIndex = *entry;
        culture = engine::Culture(cultureNames[static_cast<std::size_t>(languageIndex)]);
    }
    const auto index = static_cast<std::size_t>(languageIndex);
    moneySymbol = moneySymbols[index];
    countryTag = countryTags[index];
    // Entry 0 keeps the rate of 1 and an empty text table, because Text returns its English
    // argument there and never looks up a line.
    if (languageIndex == 0) return;
    rate = rates[index];
    LoadTextTable();
}

void LanguageManager::LanguageChange() {
    // The index comes from outside this method, so it is checked before it is used on the tables.
    // Unlike LoadLanguage, this reads the rate and text table for entry 0 too.
    if (languageIndex < 0 || languageIndex >= entryCount) {
        throw engine::Fault("there is no language entry " + std::to_string(languageIndex));
    }
    const auto index = static_cast<std::size_t>(languageIndex);
    rate = rates[index];
    moneySymbol = moneySymbols[index];
    LoadTextTable();
}

// Entry 5 counts as English only where the caller asks for it; otherwise its texts come from the
// table.
bool LanguageManager::ShowsEnglish(EnglishIn entries) const {
    return languageIndex == 0 || (entries == EnglishIn::Entries0And5 && languageIndex == 5);
}

std::string LanguageManager::Line(int line) const {
    const auto it = textDic.find(line);
    if (it == textDic.end()) {
        engine::Debug::LogWarning("text line " + std::to_string(line) + " is missing from the language table");
        return {};
    }
    return it->second;
}

std::string LanguageManager::Text(std::string_view english, int line, EnglishIn entries) const {
    return ShowsEnglish(entries) ? std::string(english) : Line(line);
}

// For 2.9 dollars at a rate of 3.5, whole money gives 2 * 3 = 6 and the other case gives 10.15.
// Cutting after multiplying would give 10 instead of 6.
float LanguageManager::DisplayAmount(float dollars) const {
    if (ShowsWholeMoney()) return std::trunc(dollars) * std::trunc(rate);
    return dollars * rate;
}

std::string LanguageManager::AmountText(float dollars) const {
    if (ShowsWholeMoney()) {
        // Both are cut to whole numbers before multiplying; adding 0.0 turns a cut -0.5 into "0", not "-0".
        const double whole = std::trunc(static_cast<double>(dollars)) * std::trunc(static_cast<double>(rate)) + 0.0;
        return engine::NumberFormat::Fixed(whole, 0);
    }
    return engine::NumberFormat::Fixed(dollars * rate, 2);
}

std::string LanguageManager::MoneyText(float dollars) const {
    return moneySymbol + AmountText(dollars);
}

// Multiplies without cutting, even in entries that show whole money, and doesn't force two
// decimals.
std::string LanguageManager::GeneralAmountText(float dollars) const {
    return engine::NumberFormat::General(rate * dollars);
}

std::string LanguageManager::GeneralMoneyText(float dollars) const {
    return moneySymbol + GeneralAmountText(dollars);
}

// No result means that the caller stays on entry 0, as for Spanish in a region outside the list.
// The region is put in upper case first, so "ph" matches "PH".
std::optional<int> LanguageManager::ChooseEntry(SystemLanguage language, const std::string& deviceRegion) const {
    const std::string region = engine::Ascii::ToUpper(deviceRegion);
    // The order matters: the Philippine region wins over Japanese, not over the four languages before it.
    switch (language) {
        case SystemLanguage::Indonesian:
            return 1;
        case SystemLanguage::Thai:
            return 2;
        case SystemLanguage::Portuguese:
            return 3;
        case SystemLanguage::Vietnamese:
            return 4;
        default:
            break;
    }
    if (region == "PH") return 5;
    if (language == SystemLanguage::Japanese) return 6;
    if (language == SystemLanguage::Spanish) {
        constexpr std::array<std::string_view, 6> spanishRegions{"ES", "MX", "AR", "CO", "PE", "CL"};
        for (std::size_t i = 0; i < spanishRegions.size(); ++i) {
            // The list follows the order of entries 7 to 12, so "CO" at position 3 gives entry 10.
            if (region == spanishRegions[i]) return 7 + static_cast<int>(i);
        }
        return std::nullopt;
    }
    if (language == SystemLanguage::Arabic) {
        for (int index = firstArabicEntry; index <= lastArabicEntry; ++index) {
            if (countryTags[static_cast<std::size_t>(index)] == "_" + region) return index;
        }
        return std::nullopt;
    }
    if (language == SystemLanguage::Turkish) return 21;
    return std::nullopt;
}

// Lines are keyed from 0 in file order, so inserting a line in a table shifts the number of each
// text after it. The old lines are cleared first, so a missing table doesn't leave another
// language's texts behind.
void LanguageManager::LoadTextTable() {
    textDic.clear();
    const std::string& assetName = languageNames[static_cast<std::size_t>(languageIndex)];
    engine::AssetBundle* bundle = AssetBundleMgr::GetInstance().GetAssetBundle("txt");
    const engine::TextAsset* table = bundle ? bundle->Find<engine::TextAsset>(assetName) : nullptr;
    if (!table) {
        // Screens then show their English literals or empty lines; the launch goes on.
        engine::Debug::LogError("text table '" + assetName + "' is missing from bundle 'txt'");
        return;
    }
    str = table->Text();
    const bool arabic = IsArabicEntry(languageIndex);
    // The loop walks over views into `str`, which must stay unchanged until it ends.
    std::string_view rest = str;
    for (int line = 0;; ++line) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        // Shaping joins letters and keeps the reading order; labels put each line in display order.
        textDic[line] = arabic ? engine::ArabicShaper::Shape(text) : std::string(text);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}
