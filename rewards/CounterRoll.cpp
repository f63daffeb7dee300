/*
 * Tweens a float and writes each step into a label, then saves the game data. The symbol and
 * number of places are fixed when the roll begins; the label is held weakly, so it may vanish on
 * the way.
 */
#include "rewards/CounterRoll.h"

#include <memory>

#include "engine/platform/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

namespace CounterRoll {

void Roll(engine::Text& label, float start, float end, bool plain, bool decimals) {
    // `Roll` returns while the tween still runs, so its getter and setter share this value on the
    // heap instead of a local.
    auto value = std::make_shared<float>(start);
    engine::WeakRef<engine::Text> target = &label;
    const std::string symbol = plain ? std::string() : LanguageManager::GetInstance().moneySymbol;
    const int places = plain || !decimals ? 0 : 2;
    const auto write = [target, symbol, places](float shown) {
        if (engine::Text* text = target.Get()) text->text = symbol + engine::NumberFormat::Fixed(shown, places);
    };
    engine::Tween::To([value] { return *value; },
                      [value, write](float step) {
                          *value = step;
                          write(step);
                      },
                      end, 1.0f)
        .OnComplete([] { GameModel::GetInstance().SaveGameData(); });
}

}  // namespace CounterRoll
