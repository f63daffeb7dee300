/*
 * Runs a pick-a-card reward box from the deal to the payment. Awake starts one deal sequence per
 * card and shuffles the slots those sequences read later; a card becomes clickable when it reaches
 * its slot. A click offers a video, VideoOnComplete books the reward in unpaid and turns the card,
 * and PayTurned pays it when the turn ends. The close button, the CLOSE_GIFTBOX event and
 * OnDestroy pay what is still in unpaid, and since entries leave the list before they are paid,
 * none is paid twice.
 */
#include "rewards/GiftBox.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "rewards/GiftBoxBtn.h"
#include "rewards/PopUpGift.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

namespace {

constexpr int cardCount = 4;
/// The gift box's hint where the text table is read.
constexpr int openHintLine = 58;

// Gates the open bar, the count of paid picks and the bonus; cards pay whether it is on or off.
bool SwitchOn() {
    return GameManager::GetInstance().switchState == 1;
}

// Index 0 gives "Button_1". The same name finds the control, passes the prefix test in OnClick and
// addresses the card in GIFT_ANIMATION.
std::string CardName(int index) {
    return "Button_" + std::to_string(index + 1);
}

/// Turns a card edge-on in 0.5 s, shows its face or its back, and turns it back in `backSeconds`.
engine::Sequence& AppendTurn(engine::Sequence& sequence, engine::Transform* card, bool faceUp, float backSeconds) {
    return sequence.Append(engine::Tween::LocalRotate(card, {0.0f, 90.0f, 0.0f}, 0.5f))
        .AppendCallback([card = engine::WeakRef<engine::Transform>(card), faceUp] {
            // The card may be destroyed during the half-turn, and the swap needs both children: 0
            // is the face, 1 the back.
            if (!card || card->ChildCount() < 2) return;
            card->GetChild(0)->GetGameObject()->SetActive(faceUp);
            card->GetChild(1)->GetGameObject()->SetActive(!faceUp);
        })
        .Append(engine::Tween::LocalRotate(card, {0.0f, 0.0f, 0.0f}, backSeconds));
}

}  // namespace

void GiftBox::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    AudioManager::GetInstance().PlaySound("appear");
    for (int card = 0; card < cardCount; ++card) ButtonAnimation(CardName(card), card);
    const int slots = static_cast<int>(pos_arr.size());
    for (int i = 0; i < slots; ++i)
        std::swap(pos_arr[static_cast<std::size_t>(i)],
                  pos_arr[static_cast<std::size_t>(engine::Random::Range(0, slots))]);
    if (!LanguageManager::GetInstance().ShowsEnglish(LanguageManager::EnglishIn::Entry0)) {
        if (auto* hint = GetControl<engine::Text>("OpenHint"))
            hint->text = LanguageManager::GetInstance().Line(openHintLine);
    }
    OpenBarUpdate();
    if (!SwitchOn()) {
        if (auto* bar = GetControl<engine::Image>("OpenBarBG")) bar->GetGameObject()->SetActive(false);
    }
    // Close stays hidden until the cards leave the middle for their slots; the deal callback in
    // ButtonAnimation shows it.
    if (auto* close = GetControl<engine::Button>("Close")) close->GetGameObject()->SetActive(false);
    SDKTool::GetInstance().PpRewardPageImpression();
}

void GiftBox::Start() {
    life.ScaleIn();
}

void GiftBox::AddEventListener() {
    EventCenter::GetInstance().AddEventListener(CLOSE_GIFTBOX, engine::Delegate<>(this, &GiftBox::Close));
}

void GiftBox::ButtonAnimation(const std::string& cardName, int slot) {
    auto* button = &RequireControl<engine::Button>(cardName);
    engine::Transform* card = button->GetTransform();
    // All cards meet at their parent's position, which hides which card goes to which slot.
    const engine::Vector3 gathered = card->Parent()->Position();
    engine::WeakRef<GiftBox> self = this;
    engine::WeakRef<engine::Button> cardButton = button;
    // From here a card shows its face for 1.25 s, turns for 1 s, waits 0.3 s and gathers for 0.5
    // s, so it leaves for its slot at about 3.05 s and arrives at 3.55 s.
    engine::Sequence deal = engine::Sequence::Create().AppendInterval(1.25f);
    AppendTurn(deal, card, false, 0.5f)
        .AppendInterval(0.3f)
        .Append(engine::Tween::Move(card, gathered, 0.5f))
        .AppendCallback([self, cardButton, slot, cardName] {
            if (!self || !cardButton) return;
            // The slots are shuffled by now; each card takes the one at its own place in the list.
            engine::GameObject* target = self->pos_arr.at(static_cast<std::size_t>(slot));
            if (auto* close = self->GetControl<engine::Button>("Close")) close->GetGameObject()->SetActive(true);
            engine::Tween::Move(cardButton->GetTransform(), target->GetTransform()->Position(), 0.5f)
                .OnComplete([cardButton, cardName] {
                    if (!cardButton) return;
                    // Arrival opens the card for a pick; VideoOnComplete tests this same flag. The
                    // event that follows starts the card's shake.
                    cardButton->interactable = true;
                    EventCenter::GetInstance().EventTrigger<std::string>(GIFT_ANIMATION, cardName);
                });
        });
}

void GiftBox::OpenBarUpdate() {
    if (!SwitchOn()) return;
    const int opened = GameModel::GetInstance().openBoxNum;
    // Four picks fill the bar: 3 opened gives a fill of 0.75 and the text "3/4".
    if (auto* bar = GetControl<engine::Image>("OpenBar")) bar->fillAmount = static_cast<float>(opened) * 0.25f;
    if (auto* text = GetControl<engine::Text>("OpenText")) text->text = std::to_string(opened) + "/4";
}

void GiftBox::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "Close") {
        // The plain close is reported only if no card was clicked, even one whose video never
        // paid.
        if (!isClicked) RewardCommon::SendStatus("FlyGift", "Close");
        PayUnpaid(true);
        life.Close();
        return;
    }
    if (!name.starts_with("Button_") || life.Closing()) return;
    isClicked = true;
    engine::WeakRef<GiftBox> self = this;
    // The card's name travels with the callback and reaches btnName only when the video pays, so a
    // click on another card in between can't redirect the reward. The box may be gone by then,
    // hence the weak reference.
    SDKTool::GetInstance().OfferVideo("GiftBox", [self, name] {
        if (!self) return;
        self->btnName = name;
        self->VideoOnComplete();
    });
}

void GiftBox::VideoOnComplete() {
    auto* button = GetControl<engine::Button>(btnName);
    // A card pays once: a second reward for it finds it already turned.
    if (!button || !button->interactable) return;
    const GiftBoxBtn* card = button->GetGameObject()->GetComponent<GiftBoxBtn>();
    if (!card) throw engine::Fault("gift card '" + btnName + "' has no reward");
    GameModel& model = GameModel::GetInstance();
    if (SwitchOn()) {
        model.openBoxNum += 1;
        GameDataInfo& data = model.GameData();
        data.boxVideoNum += 1;
        RewardCommon::SendStatus("FlyGift", "Draw_" + std::to_string(data.boxVideoNum));
        // This saves the raised pick count; the reward itself reaches the balance later, in Pay.
        model.SaveGameData();
        OpenBarUpdate();
        if (model.openBoxNum == 4) {
            engine::WeakRef<GiftBox> self = this;
            // The bonus is tied to the fourth card's entry, so it opens after that card's fly
            // effect and not while the card is still turning.
            callBack = [self] { BonusStep(self); };
        }
    }
    openNum += 1;
    // This is the second event for this card, after the one at the end of the deal, so it stops
    // the shake before the turn.
    EventCenter::GetInstance().EventTrigger<std::string>(GIFT_ANIMATION, btnName);
    button->interactable = false;
    // The reward is copied out of the card here, so paying it no longer needs the card object.
    unpaid.push_back({btnName, card->itemType, card->gold, card->num_f, std::move(callBack)});
    // A moved-from std::function has an unspecified value; clearing it keeps the next card from
    // inheriting the bonus.
    callBack = nullptr;
    engine::Transform* cardTransform = button->GetTransform();
    engine::WeakRef<GiftBox> self = this;
    const std::string cardName = btnName;
    engine::Sequence turn = engine::Sequence::Create();
    AppendTurn(turn, cardTransform, true, 1.0f).AppendInterval(0.3f).AppendCallback([self, cardName] {
        if (self) self->PayTurned(cardName);
    });
}

void GiftBox::PayTurned(const std::string& cardName) {
    const auto card =
        std::find_if(unpaid.begin(), unpaid.end(), [&cardName](const UnpaidCard& c) { return c.name == cardName; });
    // No entry means PayUnpaid paid this card while it was still turning.
    if (card == unpaid.end()) return;
    UnpaidCard paying = std::move(*card);
    unpaid.erase(card);
    Pay(std::move(paying), true);
}

void GiftBox::PayUnpaid(bool fly) {
    // The list is emptied before the first payment, so a call that arrives during the loop finds
    // nothing left to pay.
    for (UnpaidCard& card : std::exchange(unpaid, {})) Pay(std::move(card), fly);
}

void GiftBox::Pay(UnpaidCard card, bool fly) {
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    const bool gold = card.itemType == 2;
    const bool amazon = card.itemType == 1;
    float& balance = amazon ? data.amzMoney : data.ppMoney;
    if (gold) {
        // The old value must be read before the sum, as the counter rolls from it: 300 gold plus a
        // card of 5200 rolls from 300 to 5500.
        oldGold = data.gold;
        data.gold += card.gold;
    } else {
        oldMoney = LanguageManager::GetInstance().DisplayAmount(balance);
        balance += card.dollars;
    }
    if (!fly) {
        // The bonus has no scene to open in now; the count toward it starts again.
        if (card.action) model.openBoxNum = 0;
        model.SaveGameData();
        return;
    }
    AudioManager& audio = AudioManager::GetInstance();
    audio.PlaySound("appear");
    audio.PlaySound(gold ? "getCoin" : "getMoney");
    if (gold) {
        // When several cards are paid in one go, the next gold card overwrites oldGold, so this
        // effect gets its own copy.
        const int start = oldGold;
        GameManager::GetInstance().ShowGameObject<GetAnimation>("GetAnimation", [start, &card](GetAnimation& effect) {
            effect.Init("Gold", start, std::move(card.action));
        });
        return;
    }
    // A float start selects the float form of GetAnimation's Init, so cash from the box rolls with
    // decimals.
    const float start = oldMoney;
    const std::string kind = amazon ? "Amazon" : "Paypal";
    GameManager::GetInstance().ShowGameObject<GetAnimation>(
        "GetAnimation",
        [start, &kind, &card](GetAnimation& effect) { effect.Init(kind, start, std::move(card.action)); });
}

void GiftBox::BonusStep(engine::WeakRef<GiftBox> box) {
    // The count restarts before the bar is redrawn, which puts it back to "0/4".
    GameModel::GetInstance().openBoxNum = 0;
    if (box) box->OpenBarUpdate();
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift", [](PopUpGift& gift) { gift.Init("iphone", 0); });
}

void GiftBox::Close() {
    // The event closes the box only after all four cards have been picked and their videos have
    // paid; with cards left it stays open.
    if (openNum != cardCount) return;
    PayUnpaid(true);
    life.GiveMaskBack(0.0f);
    engine::Object::Destroy(GetGameObject());
}

void GiftBox::OnDestroy() {
    // After a normal close the list is already empty; this catches cards still turning when the
    // scene goes.
    PayUnpaid(false);
    BasePanel::OnDestroy();
}
