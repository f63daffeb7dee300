/*
 * Flies a pooled coin and credits the balance on landing. `Init` picks the target and queues a 0.2
 * s wait and a 0.35 s move; `Land` then adds the amount, saves and returns the object to the pool.
 */
#include "board/PPFly.h"

#include "core/PoolManager.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "model/GameManager.h"
#include "model/GameModel.h"

void PPFly::Init(engine::Vector3 start) {
    GameManager& manager = GameManager::GetInstance();
    engine::RectTransform* cashOut = manager.cashOutBtn.Get();
    // The pointer is tested before its object is used. A draw of 5, a step of 5 or an inactive
    // button sends the coin to the PayPal button.
    const bool toCashOut = GameModel::GetInstance().specialData.step != 5 && engine::Random::Range(0, 10) >= 6 &&
                           cashOut && cashOut->GetGameObject()->ActiveInHierarchy();
    endPos = toCashOut ? cashOut->Position() : manager.paypalBtn->Position();
    GetTransform()->SetPosition(start);
    engine::Sequence::Create()
        .AppendInterval(0.2f)
        .Append(engine::Tween::Move(GetTransform(), endPos, 0.35f))
        .AppendCallback([this] { Land(); });
}

void PPFly::Land() {
    GameModel& model = GameModel::GetInstance();
    model.GameData().ppMoney += engine::Random::Range(0.01f, 1.0f);
    model.SaveGameData();
    PoolManager::GetInstance().PushObj("PPFly", GetGameObject(), 0.0f);
}
