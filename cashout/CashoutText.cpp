#include "cashout/CashoutText.h"

#include <cmath>

#include "core/Com_Hint.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Debug.h"
#include "model/LanguageManager.h"

namespace cashout {

bool ShowsEnglish() {
    const int entry = LanguageManager::GetInstance().languageIndex;
    return entry == 0 || entry == 5;
}

std::string Line(int id) {
    const auto& lines = LanguageManager::GetInstance().textDic;
    const auto it = lines.find(id);
    if (it == lines.end()) {
        engine::Debug::LogWarning("text line " + std::to_string(id) + " is missing from the language table");
        return {};
    }
    return it->second;
}

std::string EnglishOr(const std::string& english, int id) {
    return ShowsEnglish() ? english : Line(id);
}

std::string WrappedBlack(const std::string& text) {
    return "<color=black>" + text + "</color>";
}

std::string PaypalAmount(float dollars, int entry0Decimals) {
    const auto& language = LanguageManager::GetInstance();
    if (language.languageIndex == 0) {
        std::string amount = "$";
        amount += engine::NumberFormat::Fixed(dollars, entry0Decimals);
        return WrappedBlack(amount);
    }
    const std::string money = language.MoneyText(dollars);
    return language.languageIndex > 6 ? WrappedBlack(money) : money;
}

std::string RateAmount(float dollars) {
    const std::string money = LanguageManager::GetInstance().MoneyText(dollars);
    return money.substr(LanguageManager::GetInstance().moneySymbol.size());
}

std::string GeneralAmount(float dollars) {
    return engine::NumberFormat::General(LanguageManager::GetInstance().rate * dollars);
}

ClockParts ClockParts::Of(engine::TimeSpan left, Hours hours) {
    if (left < engine::TimeSpan()) left = engine::TimeSpan();
    const long long shownHours =
        hours == Hours::Total ? static_cast<long long>(std::floor(left.TotalHours())) : left.Hours();
    return {engine::NumberFormat::Padded(shownHours, 2), engine::NumberFormat::Padded(left.Minutes(), 2),
            engine::NumberFormat::Padded(left.Seconds(), 2)};
}

void Toast(const std::string& english, int id, float stayTime) {
    Com_Hint::Show(EnglishOr(english, id), stayTime);
}

}  // namespace cashout
