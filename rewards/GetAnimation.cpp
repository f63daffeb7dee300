/*
 * Flies a payout's icons to the balance button that matches its kind and then counts that button's
 * label up from the value before the payout. Both Init forms end in Launch, which stores the
 * settings and starts one delayed sequence per child icon, and a sequence that runs through ends
 * in Land. The first landing sets isUpdate, rolls the counter and saves; the last, found by flyNum
 * reaching zero, closes the effect. OnDestroy reads the same isUpdate flag to tell whether a save
 * is still due.
 */
#include "rewards/GetAnimation.h"

#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/runtime/Fault.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/CounterRoll.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/RewardCommon.h"

void GetAnimation::Init(const std::string& kind, float start, std::function<void()> action) {
    Launch(kind, start, false, std::move(action));
}

void GetAnimation::Init(const std::string& kind, int start, std::function<void()> action) {
    Launch(kind, static_cast<float>(start), true, std::move(action));
}

void GetAnimation::Launch(const std::string& kind, float start, bool whole, std::function<void()> action) {
    isUpdate = false;
    launched = true;
    type = kind;
    callBack = std::move(action);
    startValue = start;
    wholeStart = whole;
    life.TakeMask(*this);
    // The payer has raised the balance; it goes to disk with the payer's own mark, not after the flight.
    GameModel::GetInstance().WriteGameData();
    const engine::Transform* root = GetTransform();
    flyNum = root->ChildCount();
    const auto index = static_cast<std::size_t>(LanguageManager::GetInstance().languageIndex);
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject& icon = *root->GetChild(i)->GetGameObject();
        if (auto* image = icon.GetComponent<engine::Image>()) {
            if (type == "Paypal") {
                if (index < ppIcons.size()) image->sprite = ppIcons[index];
            } else if (type == "Amazon") {
                // An Amazon picture that is out of range or null leaves the template's sprite,
                // while a PayPal entry in range is assigned even when null.
                if (index < amzIcons.size() && amzIcons[index]) image->sprite = amzIcons[index];
            } else {
                image->sprite = gridIcon;
            }
        }
        // The icons start 0.1 s apart: the first appears after 0.4 s and lands at about 1.9 s (0.4
        // + 0.1 wait + 0.8 shake + 0.6 jump), the fourth 0.3 s later.
        MoveAnimation(icon, 0.4f + 0.1f * static_cast<float>(i));
    }
}

void GetAnimation::MoveAnimation(engine::GameObject& icon, float delay) {
    // The sequences can outlive the effect, so icon and effect are held weakly and tested again in
    // each callback.
    engine::WeakRef<engine::GameObject> flying = &icon;
    engine::WeakRef<GetAnimation> self = this;
    engine::Sequence::Create().AppendInterval(delay).AppendCallback([flying, self] {
        if (!flying || !self) return;
        flying->SetActive(true);
        std::string counterName;
        const engine::Transform* targetIcon = self->Target(counterName).Find("Icon");
        if (!targetIcon) throw engine::Fault("the fly target has no child 'Icon'");
        engine::Transform* transform = flying->GetTransform();
        engine::Sequence::Create()
            .AppendInterval(0.1f)
            .Append(engine::Tween::ShakePosition(transform, 0.8f, {3.0f, 3.0f, 0.0f}, 10, 90.0f, false, true))
            .Append(engine::Tween::Jump(transform, targetIcon->Position(), -0.5f, 1, 0.6f))
            .AppendCallback([flying, self] {
                if (flying && self) self->Land(*flying);
            });
    });
}

// A kind other than the two cash names counts as gold, the same split that Launch and RollCounter
// make.
engine::RectTransform& GetAnimation::Target(std::string& counterName) const {
    GameManager& game = GameManager::GetInstance();
    if (type == "Paypal") {
        counterName = "Paypal_Num";
        return *game.paypalBtn;
    }
    if (type == "Amazon") {
        counterName = "Amz_Num";
        return *game.amzBtn;
    }
    counterName = "Gold_Num";
    return *game.goldBtn;
}

void GetAnimation::Land(engine::GameObject& icon) {
    if (!isUpdate) {
        isUpdate = true;
        RollCounter();
        GameModel::GetInstance().SaveGameData();
    }
    --flyNum;
    engine::Object::Destroy(&icon);
    if (flyNum > 0) return;
    // The root and the mask both go after half a second, but the action runs at once, while the
    // effect still exists.
    engine::Object::Destroy(GetGameObject(), 0.5f);
    life.GiveMaskBack(0.5f);
    if (callBack) callBack();
}

void GetAnimation::RollCounter() {
    GameDataInfo& data = GameModel::GetInstance().GameData();
    const LanguageManager& language = LanguageManager::GetInstance();
    const bool cash = type == "Paypal" || type == "Amazon";
    std::string counterName;
    engine::Transform* counter = Target(counterName).Find(counterName);
    engine::Text* label = counter ? counter->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) throw engine::Fault("the fly target has no counter '" + counterName + "'");
    if (!cash) {
        Roll(*label, static_cast<float>(data.gold), true, wholeStart);
        return;
    }
    const float balance = type == "Paypal" ? data.ppMoney : data.amzMoney;
    // The end value is converted to display units because startValue is in them too; whole money
    // then drops the fraction, so 1234.56 rolls to 1234.
    floatNum = language.DisplayAmount(balance);
    const bool wholeMoney = language.ShowsWholeMoney();
    // Only the whole-number form at a high rate rolls whole numbers; the float form always shows decimals.
    Roll(*label, wholeMoney ? std::trunc(floatNum) : floatNum, false, wholeStart && wholeMoney);
}

void GetAnimation::Roll(engine::Text& label, float end, bool plain, bool whole) const {
    CounterRoll::Roll(label, startValue, end, plain, !whole);
}

void GetAnimation::OnDestroy() {
    // Without a launch there is no payout to save, and after the first landing Land has saved it.
    if (launched && !isUpdate) GameModel::GetInstance().SaveGameData();
    BasePanel::OnDestroy();
}
