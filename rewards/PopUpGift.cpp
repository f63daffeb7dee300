/*
 * Shows a single reward and pays it at most once. Init takes the kind from the opener and sets the
 * amount, the pictures and the face of the claim button. Get_Btn then leads to GetGift, directly
 * for a free claim or phone pieces and otherwise through a video. GetGift raises the matching
 * balance, opens the fly effect for cash and gold, and closes the pop-up. OnDestroy takes back
 * what Start set up, namely the lowered music and the fixed-update listener.
 */
#include "rewards/PopUpGift.h"

#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

namespace {

/// A row of an amount table: balances below `below` draw from `low` to `high`, both included.
struct AmountRow {
    float below;
    float low;
    float high;
};

// As the bound of a last row it matches every finite balance, so the tables have no upper gap.
constexpr float beyond = INFINITY;

// Rows are tried from the top and the bound itself is excluded: a balance of 150 misses the first
// row and draws from 100 to 101. The bounds must rise, or a later row could never be reached.
constexpr std::array<AmountRow, 9> paypalRows{{{150, 150, 151},
                                               {250, 100, 101},
                                               {500, 50, 83},
                                               {800, 40, 60},
                                               {950, 12, 18},
                                               {1000, 7, 10},
                                               {1400, 50, 60},
                                               {1500, 25, 30},
                                               {beyond, 30, 35}}};

// Works like the PayPal table with its own steps: a balance of 479 draws from 10 to 11, 480 from 4
// to 5, and 500 from 25 to 30.
constexpr std::array<AmountRow, 8> amazonRows{{{100, 100, 101},
                                               {180, 80, 81},
                                               {300, 40, 45},
                                               {400, 20, 25},
                                               {480, 10, 11},
                                               {500, 4, 5},
                                               {1500, 25, 30},
                                               {beyond, 30, 35}}};

template <std::size_t N>
float Draw(const std::array<AmountRow, N>& rows, float balance) {
    for (const AmountRow& row : rows) {
        if (balance < row.below) return engine::Random::Range(row.low, row.high);
    }
    // Only an infinite or not-a-number balance gets past the last row.
    return 0.0f;
}

// Unlike in the tables, the bound belongs to its step: exactly 100 pieces still draws from 10 to
// 15. Above 290 the draw is only a small fraction of a piece, which is why the count is a float.
float DrawPieces(float pieces) {
    if (pieces <= 100.0f) return static_cast<float>(engine::Random::Range(10, 15));
    if (pieces <= 200.0f) return static_cast<float>(engine::Random::Range(5, 10));
    if (pieces <= 290.0f) return static_cast<float>(engine::Random::Range(1, 5));
    return engine::Random::Range(0.01f, 0.02f);
}

bool IsCash(const std::string& kind) {
    return kind == "Paypal" || kind == "Amazon";
}

// An index past the list gives null instead of a read outside it, and ShowReward then assigns that
// null to the image.
template <class T>
const T* At(const std::vector<const T*>& entries, std::size_t index) {
    return index < entries.size() ? entries[index] : nullptr;
}

}  // namespace

// For phone pieces the balance is the number of pieces held. Other kinds, gold among them, have no
// table and get 0.
float PopUpGift::DrawAmount(const std::string& kind, float balance) {
    if (kind == "Paypal") return Draw(paypalRows, balance);
    if (kind == "Amazon") return Draw(amazonRows, balance);
    if (kind == "iphone") return DrawPieces(balance);
    return 0.0f;
}

void PopUpGift::Awake() {
    BasePanel::Awake();
    soundName = "appear";
    life.TakeMask(*this);
    if (auto* light = GetControl<engine::Image>("Light")) lightTrans = light->GetTransform();
    isClicked = false;
    SDKTool::GetInstance().PpRewardPageImpression();
}

void PopUpGift::Init(const std::string& kind, float amount) {
    type = kind;
    GameDataInfo& data = GameModel::GetInstance().GameData();
    const LanguageManager& language = LanguageManager::GetInstance();
    const auto index = static_cast<std::size_t>(language.languageIndex);
    auto* label = GetControl<engine::Text>("Num");
    if (type == "Paypal" || type == "Amazon") {
        const bool paypal = type == "Paypal";
        // The free face shows while this kind's claim counter is below 1, the same test OnClick
        // makes, so the button matches what a press will do.
        ClaimFace((paypal ? data.ppGiftNum : data.amzGiftNum) < 1 ? freeBtns : videoBtns);
        // An amount of 0 asks for a draw by the current balance, for example 40 to 60 for a PayPal
        // balance of 600; another amount is taken as given.
        num = amount == 0.0f ? DrawAmount(type, paypal ? data.ppMoney : data.amzMoney) : amount;
        if (label) label->text = language.MoneyText(num);
        if (!paypal) {
            // With a language index past the list, Amazon pictures become null, while the PayPal
            // branch below leaves both images as they were.
            ShowReward(At(amzIcons, index), At(amzNumIcons, index), false);
        } else if (index < ppIcons.size()) {
            ShowReward(ppIcons[index], At(ppNumIcons, index), false);
        }
    } else if (type == "Gold") {
        // Gold has no table to draw from, so an amount of 0 keeps the value num already holds.
        if (amount != 0.0f) num = amount;
        ShowReward(goldicon, goldNumIcons, true);
        if (label) label->text = engine::NumberFormat::Fixed(std::trunc(num), 0);
    } else if (type == "iphone") {
        ClaimFace(freeBtns);
        // The passed amount is ignored for phone pieces; the draw depends on the pieces already
        // held.
        num = DrawAmount(type, data.puzzleNum);
        if (label) {
            // Whole draws read like " X 12"; a fraction such as 0.013 shows as "0.01" without the
            // X.
            label->text = num >= 1.0f ? " X " + engine::NumberFormat::Fixed(std::trunc(num), 0)
                                      : engine::NumberFormat::Fixed(num, 2);
        }
        ShowReward(iphoneIcon, iphoneNumIcon, true);
    }
    // Must come after type is set, since SendEvent builds its name from it.
    SendEvent("Show");
}

void PopUpGift::ClaimFace(const std::vector<const engine::Sprite*>& faces) {
    const auto index = static_cast<std::size_t>(LanguageManager::GetInstance().languageIndex);
    auto* face = GetControl<engine::Image>("Get_Btn");
    if (face && index < faces.size()) face->sprite = faces[index];
}

void PopUpGift::ShowReward(const engine::Sprite* icon, const engine::Sprite* badge, bool nativeSize) {
    if (auto* image = GetControl<engine::Image>("Icon")) {
        image->sprite = icon;
        if (nativeSize) image->SetNativeSize();
    }
    if (auto* image = GetControl<engine::Image>("Num_Icon")) image->sprite = badge;
}

void PopUpGift::Start() {
    if (GameManager::GetInstance().sceneName == "Game") AudioManager::GetInstance().PlaySound(soundName);
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
    auto* close = GetControl<engine::Button>("Close_Btn");
    // Close is hidden first and comes back 0.8 s later, so the offer can't be dismissed at once.
    if (close) close->GetGameObject()->SetActive(false);
    engine::WeakRef<PopUpGift> self = this;
    // The light starts to turn only when the scale-in has finished; a pop-up destroyed before that
    // never registers the listener.
    life.ScaleIn().OnComplete([self] {
        if (self) MonoManager::GetInstance().AddFixedUpdateListener({self.Get(), &PopUpGift::MyCtlFixedUpdate});
    });
    engine::WeakRef<engine::Button> closeRef = close;
    Invoke(
        "ShowClose",
        [closeRef] {
            if (closeRef) closeRef->GetGameObject()->SetActive(true);
        },
        0.8f);
}

void PopUpGift::MyCtlFixedUpdate() {
    if (!lightTrans) return;
    const engine::Vector3 angles = lightTrans->LocalEulerAngles();
    lightTrans->SetLocalEulerAngles({angles.x, angles.y, angles.z - 1.0f});
}

// Reports cash gifts from the four listed sources only: a PayPal gift from "Spin" goes out as
// "PayPal_Spin", while gold and phone pieces send nothing.
void PopUpGift::SendEvent(const std::string& value) const {
    const std::string& source = GameManager::GetInstance().giftSource;
    if (!IsCash(type)) return;
    if (source != "Chip" && source != "Combo" && source != "Spin" && source != "Gift") return;
    const std::string name = (type == "Paypal" ? "PayPal_" : "Amazon_") + source;
    RewardCommon::SendStatus(name, value);
}

void PopUpGift::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (life.Closing()) return;
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    if (name == "Get_Btn") {
        SendEvent("Get");
        isClicked = true;
        // Each cash kind has its own free-claim counter; gold and phone pieces have none and get a
        // null pointer.
        int* freeCount = type == "Paypal" ? &data.ppGiftNum : type == "Amazon" ? &data.amzGiftNum : nullptr;
        if (freeCount && *freeCount < 1) {
            *freeCount += 1;
            // The used free claim is on record before the gift is paid, so the next pop-up of this
            // kind asks for a video.
            model.SaveGameData();
            GetGift();
            return;
        }
        if (type == "iphone") {
            GetGift();
            return;
        }
        engine::WeakRef<PopUpGift> self = this;
        const bool shown = SDKTool::GetInstance().OfferVideo("PopUpGift", [self] {
            if (self) self->GetGift();
        });
        // The pop-up stays open when no video could be shown, so the player can press again or
        // close it.
        if (!shown) SendEvent("NoADs");
    } else if (name == "Close_Btn") {
        // The event tells a close after a press on the claim button from one without.
        SendEvent(isClicked ? "Get_Close" : "Close");
        life.Close();
    }
}

void PopUpGift::PayCash(float& balance) {
    const bool whole = LanguageManager::GetInstance().ShowsWholeMoney();
    // The counter rolls from this display value, so it has to be read before num is added to the
    // balance.
    const float start = LanguageManager::GetInstance().DisplayAmount(balance);
    const std::string kind = type;
    if (whole) {
        // An int start selects the whole-number form of Init; the cast drops the fraction, so
        // 1234.5 starts at 1234.
        intNum = static_cast<int>(start);
        GameManager::GetInstance().ShowGameObject<GetAnimation>(
            "GetAnimation", [this, kind](GetAnimation& fly) { fly.Init(kind, intNum, nullptr); });
    } else {
        floatNum = start;
        GameManager::GetInstance().ShowGameObject<GetAnimation>(
            "GetAnimation", [this, kind](GetAnimation& fly) { fly.Init(kind, floatNum, nullptr); });
    }
    balance += num;
    AudioManager::GetInstance().PlaySound("getMoney");
    SendEvent("GetSuccessful");
}

void PopUpGift::GetGift() {
    // Several videos may be requested before one pays; the flag lets the first reward through and
    // stops the others, as does a close already under way.
    if (paid || life.Closing()) return;
    paid = true;
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    if (type == "Paypal") {
        PayCash(data.ppMoney);
    } else if (type == "Amazon") {
        PayCash(data.amzMoney);
    } else if (type == "Gold") {
        const int oldGold = data.gold;
        GameManager::GetInstance().ShowGameObject<GetAnimation>(
            "GetAnimation", [oldGold](GetAnimation& fly) { fly.Init("Gold", oldGold, nullptr); });
        // The fraction is dropped just as on the label, so the player gets the number shown.
        data.gold += static_cast<int>(num);
        AudioManager::GetInstance().PlaySound("getCoin");
    } else if (type == "iphone") {
        // Pieces have no fly effect that would save on landing, so the record is saved here.
        data.puzzleNum += num;
        model.SaveGameData();
    }
    life.Close({}, 0.2f);
}

void PopUpGift::OnDestroy() {
    // The listener is bound to this object and must be gone before the object is.
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &PopUpGift::MyCtlFixedUpdate});
    AudioManager::GetInstance().SetBGMusicValue(1.0f);
    // Asks an open gift box to close, which it does only when all its cards have been picked.
    if (type == "iphone") EventCenter::GetInstance().EventTrigger(CLOSE_GIFTBOX);
    // Clearing the source keeps a later pop-up from being reported under this one's origin.
    GameManager::GetInstance().giftSource.clear();
    BasePanel::OnDestroy();
}
