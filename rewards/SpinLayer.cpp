/*
 * Runs a wheel panel whose spin count and refill end live in GameModel's spinInfo. Two per-frame
 * callbacks on MonoManager do the timed work: CD gives spins back as the refill clock runs out,
 * and MyConUpdate slows the dial, then hands over to SpinResults, which opens the reward pop-up.
 * OnEnable first settles the hours that passed while the panel was away. endTime is the working
 * copy of the clock and spin.endTime its stored text, which is empty when no clock runs.
 */
#include "rewards/SpinLayer.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "rewards/PopUpGift.h"
#include "rewards/RewardCommon.h"

std::string SpinLayer::RewardAt(float degrees) {
    // The angle comes back from a rotation; a thousandth of a degree keeps a dial stopped on an edge on it.
    const float angle = std::round(degrees * 1000.0f) / 1000.0f;
    // Floor and the double modulo keep negative angles in range: 45 gives sector 1, "Gold", and
    // -10 gives sector -1, which becomes case 2. A full 360 gives sector 12 and the same kind as
    // 0.
    const int sector = static_cast<int>(std::floor(angle / 30.0f));
    switch (((sector % 3) + 3) % 3) {
        case 0:
            return "Amazon";
        case 1:
            return "Gold";
        default:
            return "Paypal";
    }
}

void SpinLayer::Awake() {
    BasePanel::Awake();
    keys = &RequireChild("Keys");
    life.TakeMask(*this);
}

void SpinLayer::AddEventListener() {
    EventCenter::GetInstance().AddEventListener(ADD_SPIN_NUM, engine::Delegate<>(this, &SpinLayer::AddSpinNum));
}

void SpinLayer::OnEnable() {
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
    GameModel& model = GameModel::GetInstance();
    SpinInfo& spin = model.spinInfo;
    if (spin.spinNum <= 4) {
        endTime = StoredTime::Read(spin.endTime);
        const engine::DateTime now = engine::DateTime::Now();
        if (now > endTime) {
            // Only whole hours past the end are added here; the spin due at the end itself is left
            // to CD. With 2 spins and an end 2 h 20 min ago, the count becomes 4 and endTime lands
            // 20 minutes ago, so CD's first tick adds the fifth.
            time = now - endTime;
            const int hours = time.Days() * 24 + time.Hours();
            if (spin.spinNum + hours > 4) {
                spin.spinNum = 5;
                spin.endTime.clear();
            } else {
                endTime = endTime.AddHours(hours);
                spin.spinNum += hours;
                StartCountdown();
            }
            model.SaveSpinData();
        } else {
            StartCountdown();
        }
    }
    SpinNumChange();
}

void SpinLayer::Start() {
    life.ScaleIn();
}

void SpinLayer::StartCountdown() {
    // OnEnable and OnClick can both ask for the clock; the flag keeps CD from being registered
    // twice.
    if (countdownRunning) return;
    countdownRunning = true;
    MonoManager::GetInstance().AddUpdateListener({this, &SpinLayer::CD});
}

void SpinLayer::SpinNumChange() {
    const int spins = GameModel::GetInstance().spinInfo.spinNum;
    for (int i = 0; i < keys->ChildCount(); ++i) keys->GetChild(i)->GetGameObject()->SetActive(i < spins);
}

void SpinLayer::ShowCountdown() {
    const std::string prefix =
        LanguageManager::GetInstance().Text("Get spins after ", 3, LanguageManager::EnglishIn::Entry0);
    if (auto* hint = GetControl<engine::Text>("Key_Hint")) hint->text = prefix + RewardCommon::Countdown(leftTime);
}

void SpinLayer::CD() {
    leftTime = endTime - engine::DateTime::Now();
    // Less than a full second left reads as zero in all three parts, so it already counts as run
    // out.
    if (leftTime.Hours() > 0 || leftTime.Minutes() > 0 || leftTime.Seconds() > 0) {
        ShowCountdown();
        return;
    }
    GameModel& model = GameModel::GetInstance();
    SpinInfo& spin = model.spinInfo;
    spin.spinNum += 1;
    if (spin.spinNum > 4) {
        spin.spinNum = 5;
        if (auto* hint = GetControl<engine::Text>("Key_Hint")) hint->text.clear();
        spin.endTime.clear();
        MonoManager::GetInstance().RemoveUpdateListener({this, &SpinLayer::CD});
        countdownRunning = false;
    } else {
        // The next hour counts from the old end, not from now, so a late tick loses no time.
        endTime = endTime.AddHours(1);
        spin.endTime = StoredTime::Write(endTime);
        model.SaveSpinData();
        leftTime = endTime - engine::DateTime::Now();
        ShowCountdown();
    }
    SpinNumChange();
}

void SpinLayer::OnClick(const std::string& name) {
    AudioManager& audio = AudioManager::GetInstance();
    audio.Click();
    if (name == "Close_Btn") {
        // A dial still turning stops with the close: the spin is spent and pays nothing.
        MonoManager::GetInstance().RemoveUpdateListener({this, &SpinLayer::MyConUpdate});
        life.Close();
        return;
    }
    if (name != "Spin_Btn" || life.Closing()) return;
    SpinInfo& spin = GameModel::GetInstance().spinInfo;
    if (spin.spinNum > 0) {
        if (isSpin) {
            Com_Hint::Show(
                LanguageManager::GetInstance().Text("Start Spinning!", 2, LanguageManager::EnglishIn::Entry0), 0.3f);
            return;
        }
        audio.SetBGMusicValue(0.5f);
        audio.PlaySound("spin");
        isSpin = true;
        spin.spinNum -= 1;
        SpinNumChange();
        // A clock already running keeps its end, so another spin does not push back the next
        // refill.
        if (spin.endTime.empty()) {
            endTime = engine::DateTime::Now().AddHours(1);
            spin.endTime = StoredTime::Write(endTime);
            StartCountdown();
        }
        MonoManager::GetInstance().AddUpdateListener({this, &SpinLayer::MyConUpdate});
        // Degrees per second; MyConUpdate takes off 1000 each second, so 1500 turns the dial for
        // about 1.5 seconds and 3000 for about 3.
        speed = static_cast<float>(engine::Random::Range(1500, 3000));
    } else if (!isSpin) {
        GameManager::GetInstance().ShowGameObject("AddSpinNumLayer");
    }
}

void SpinLayer::MyConUpdate() {
    const float dt = engine::Time::DeltaTime();
    speed -= 1000.0f * dt;
    if (speed > 0.0f) {
        if (auto* dial = GetControl<engine::Image>("Dial")) {
            engine::Transform* transform = dial->GetTransform();
            const engine::Vector3 angles = transform->LocalEulerAngles();
            transform->SetLocalEulerAngles({angles.x, angles.y, angles.z - speed * dt});
        }
        return;
    }
    MonoManager::GetInstance().RemoveUpdateListener({this, &SpinLayer::MyConUpdate});
    speed = 0.0f;
    SpinResults();
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
}

void SpinLayer::SpinResults() {
    GameManager::GetInstance().giftSource = "Spin";
    auto* dial = GetControl<engine::Image>("Dial");
    const float angle = dial ? dial->GetTransform()->LocalEulerAngles().z : 0.0f;
    AudioManager::GetInstance().PlaySound("getSpin");
    const std::string kind = RewardAt(angle);
    const float amount = kind == "Gold" ? static_cast<float>(engine::Random::Range(2000, 5000)) : 0.0f;
    isSpin = false;
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift",
                                                         [&](PopUpGift& gift) { gift.Init(kind, amount); });
}

// Puts the end a day back, so a registered CD finds it run out tick after tick: each tick adds a
// spin and moves the end by one hour, still in the past, until 5 is reached. From 1 spin that
// takes four ticks.
void SpinLayer::AddSpinNum() {
    endTime = engine::DateTime::Now().AddDays(-1);
}

void SpinLayer::OnDestroy() {
    MonoManager& relay = MonoManager::GetInstance();
    relay.RemoveUpdateListener({this, &SpinLayer::CD});
    relay.RemoveUpdateListener({this, &SpinLayer::MyConUpdate});
    // Also writes the spins spent in OnClick and the full count reached in CD, which those methods
    // leave to this save.
    GameModel::GetInstance().SaveSpinData();
    AudioManager::GetInstance().SetBGMusicValue(1.0f);
    BasePanel::OnDestroy();
}
