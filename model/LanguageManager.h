#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/BaseManager.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"

/// The language entry of the run (one of 22, chosen from the device's language and region at launch): its
/// text table, money rate and symbol, analytics country tag and the date culture of every stored time.
/// Until `LoadLanguage` runs the manager holds entry 0 (English, dollars, "_US", "en-us").
class LanguageManager : public BaseManager<LanguageManager> {
public:
    static constexpr int entryCount = 22;

    int languageIndex = 0;
    /// Dollars to local money.
    float rate = 1.0f;
    std::string moneySymbol = "$";
    /// Line n of the entry's text table; "+" in a line stands for a line break. Empty for entry 0.
    std::map<int, std::string> textDic;
    bool isLoad = false;
    /// Writes every stored time; read them back with `culture.ParseAny`, which also reads a text written
    /// under the culture of an earlier launch.
    engine::Culture culture{"en-us"};
    std::string countryTag = "_US";
    /// Text asset of each entry in bundle "txt".
    std::array<std::string, entryCount> languageNames{
        "英语", "印尼", "泰语", "葡萄牙", "越南",       "菲律宾", "日语",   "西班牙", "墨西哥", "阿根廷", "哥伦比亚",
        "秘鲁", "智利", "埃及", "摩洛哥", "沙特阿拉伯", "阿联酋", "科威特", "卡塔尔", "阿曼",   "巴林",   "土耳其"};
    std::array<float, entryCount> rates{1.0f,  14000.0f, 30.0f,   5.0f, 22000.0f, 50.0f, 110.0f, 0.85f,
                                        20.0f, 100.0f,   3830.0f, 4.0f, 790.0f,   15.0f, 9.0f,   3.7f,
                                        3.6f,  0.3f,     3.6f,    0.3f, 0.3f,     0.6f};
    std::array<std::string, entryCount> moneySymbols{"$", "Rp", "฿", "R$", "₫",  "₱",  "円", "€",  "$",  "$",  "$",
                                                     "$", "$",  "£", "DH", "SR", "DH", "KD", "QR", "RO", "BD", "₺"};
    std::array<std::string, entryCount> countryTags{"_US", "_ID", "_TH", "_PT", "_VI", "_PH", "_JP", "_ES",
                                                    "_MX", "_AR", "_CO", "_PE", "CL",  "_EG", "_MA", "_SA",
                                                    "_AE", "_KW", "_QA", "_OM", "_BH", "_TR"};
    /// Whole text of the last loaded table.
    std::string str;
    std::string spareStr1;
    std::string spareStr2;

    /// Chooses the entry from the device and loads its table; only the first call does anything.
    void LoadLanguage();
    /// Applies `languageIndex` again after the developer panel changed it: rate, symbol and table (also
    /// entry 0's). The culture and country tag stay those of launch; nothing is announced.
    void LanguageChange();
    /// Which entries show the English literals that screens write in code: most screens entries 0 and 5;
    /// a few test entry 0 alone, and entry 5 reads its table there.
    enum class EnglishIn { Entries0And5, Entry0 };
    [[nodiscard]] bool ShowsEnglish(EnglishIn entries = EnglishIn::Entries0And5) const;
    /// Line `line` of the entry's table; a line the table lacks reads empty and is logged.
    [[nodiscard]] std::string Line(int line) const;
    /// The one translation call of the screens: `english` where the entry shows English, else line `line`.
    [[nodiscard]] std::string Text(std::string_view english, int line,
                                   EnglishIn entries = EnglishIn::Entries0And5) const;

    /// Whether amounts show as whole numbers: the rate is above 100.
    [[nodiscard]] bool ShowsWholeMoney() const { return rate > 100.0f; }
    /// An amount of US dollars in the units the counters show: amount × rate, or, when the rate is above
    /// 100, the whole amount times the whole rate.
    [[nodiscard]] float DisplayAmount(float dollars) const;
    /// That amount as a number without the symbol: two decimals, or the whole number (12.50, 168000).
    [[nodiscard]] std::string AmountText(float dollars) const;
    /// How every screen shows an amount of US dollars: the symbol before `AmountText` ($12.50, Rp168000).
    [[nodiscard]] std::string MoneyText(float dollars) const;
    /// The form some labels use instead: rate × amount in the general number text (at most 7 significant
    /// digits, then exponent form), without the symbol.
    [[nodiscard]] std::string GeneralAmountText(float dollars) const;
    /// The symbol before `GeneralAmountText`.
    [[nodiscard]] std::string GeneralMoneyText(float dollars) const;

private:
    /// The entry that the device's language and region choose, if any.
    std::optional<int> ChooseEntry(engine::SystemLanguage language, const std::string& region) const;
    /// Fills `textDic` from the current entry's text asset; Arabic lines are shaped first.
    void LoadTextTable();
};
