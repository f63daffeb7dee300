#include "cashout/CashoutText.h"

#include <cmath>

#include "core/Com_Hint.h"
#include "engine/platform/NumberFormat.h"
#include "model/LanguageManager.h"

namespace cashout {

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

ClockParts ClockParts::Of(engine::TimeSpan left, Hours hours) {
    if (left < engine::TimeSpan()) left = engine::TimeSpan();
    const long long shownHours =
        hours == Hours::Total ? static_cast<long long>(std::floor(left.TotalHours())) : left.Hours();
    return {engine::NumberFormat::Padded(shownHours, 2), engine::NumberFormat::Padded(left.Minutes(), 2),
            engine::NumberFormat::Padded(left.Seconds(), 2)};
}

void Toast(const std::string& english, int id, float stayTime) {
    Com_Hint::Show(LanguageManager::GetInstance().Text(english, id), stayTime);
}

}  // namespace cashout
