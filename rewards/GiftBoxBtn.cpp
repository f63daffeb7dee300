/*
 * Draws one card's reward as the card wakes, writes it on the face, and animates the card's light
 * and gift icon. The reward stays in itemType, gold and num_f, where the gift box reads it once
 * the card's video has paid. Shaking is driven by an event that the box sends under a card's name,
 * and the light turns only while the face is showing.
 */
#include "rewards/GiftBoxBtn.h"

#include <array>
#include <cmath>

#include "core/EventCenter.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

// The first row whose upTo is at or above the balance decides, so the rows must stay in rising
// order. A balance of 100 draws from 20 to 24, 100.5 from 10 to 12, and one above 200 from 10 to
// 15.
float GiftBoxBtn::DrawCash(float balance) {
    struct Row {
        float upTo, low, high;
    };
    static constexpr std::array<Row, 6> rows{
        {{40, 20, 21}, {100, 20, 24}, {150, 10, 12}, {180, 5, 10}, {190, 2, 3}, {200, 1, 2}}};
    for (const Row& row : rows) {
        if (balance <= row.upTo) return engine::Random::Range(row.low, row.high);
    }
    return engine::Random::Range(10.0f, 15.0f);
}

void GiftBoxBtn::Awake() {
    BasePanel::Awake();
    const GameDataInfo& data = GameModel::GetInstance().GameData();
    const LanguageManager& language = LanguageManager::GetInstance();
    const auto entry = static_cast<std::size_t>(language.languageIndex);
    if (GameManager::GetInstance().switchState == 1) {
        // A card set to 0 in the template stays PayPal; for another value the kind is drawn anew.
        if (itemType != 0) itemType = engine::Random::Range(1, 3);
        if (itemType == 2) {
            gold = engine::Random::Range(5000, 7000);
            Show(goldIcon, true, std::to_string(gold));
        } else if (itemType == 1) {
            num_f = DrawCash(data.amzMoney);
            Show(entry < amzIcons.size() ? amzIcons[entry] : nullptr, false, language.MoneyText(num_f));
        } else {
            num_f = DrawCash(data.ppMoney);
            // For language 1 the dollars lose their fraction before the rate is applied: 20.7 at a
            // rate of 5 shows 100, elsewhere 103.50. Only the label is affected; num_f keeps the
            // fraction.
            const std::string count = language.languageIndex == 1
                                          ? engine::NumberFormat::Fixed(language.rate * std::trunc(num_f), 0)
                                          : engine::NumberFormat::Fixed(num_f * language.rate, 2);
            Show(entry < ppIcons.size() ? ppIcons[entry] : nullptr, false, language.moneySymbol + count);
        }
    } else {
        // With the switch off the card is gold whatever kind its template sets.
        itemType = 2;
        gold = engine::Random::Range(2000, 4000);
        Show(goldIcon, false, std::to_string(gold));
    }
    engine::Transform* card = GetTransform();
    if (card->ChildCount() < 2) throw engine::Fault("gift card '" + Name() + "' needs a face and a back");
    // The card starts face up, so the reward is visible until the box's deal turns it.
    card->GetChild(1)->GetGameObject()->SetActive(false);
    if (engine::Transform* light = card->Find("Light")) lightTrans = light;
    if (engine::Transform* icon = card->Find("GiftIcon")) giftIconTrans = icon;
}

void GiftBoxBtn::Show(const engine::Sprite* picture, bool nativeSize, const std::string& count) {
    if (auto* item = GetControl<engine::Image>("Item")) {
        // A missing picture keeps the template's.
        if (picture) item->sprite = picture;
        if (nativeSize) item->SetNativeSize();
    }
    if (auto* label = GetControl<engine::Text>("Count")) label->text = count;
}

void GiftBoxBtn::AddEventListener() {
    EventCenter::GetInstance().AddEventListener<std::string>(
        GIFT_ANIMATION, engine::Delegate<std::string>(this, &GiftBoxBtn::GiftAnimation));
}

void GiftBoxBtn::GiftAnimation(std::string name) {
    // The event reaches every listening card, so a card acts only on its own object name.
    if (name != GetGameObject()->name) return;
    // A non-zero id means the shake was started before, so this event is the one that ends it.
    if (sequence.GetId() != 0) {
        sequence.Kill();
        return;
    }
    if (!giftIconTrans) return;
    sequence = engine::Sequence::Create().AppendInterval(1.0f).Append(
        engine::Tween::ShakePosition(giftIconTrans.Get(), 0.5f, {5.0f, 5.0f, 0.0f}, 10, 90.0f, false, true));
    // The 1 s pause and the 0.5 s shake repeat without end until the sequence is killed.
    sequence.SetLoops(-1);
}

void GiftBoxBtn::MyFixedUpdate() {
    const engine::Transform* card = GetTransform();
    if (!lightTrans || card->ChildCount() == 0 || !card->GetChild(0)->GetGameObject()->ActiveSelf()) return;
    const engine::Vector3 angles = lightTrans->LocalEulerAngles();
    lightTrans->SetLocalEulerAngles({angles.x, angles.y, angles.z - 1.0f});
}
