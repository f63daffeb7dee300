/*
 * Flies a gift along waypoints that are recomputed from a random start, swinging it as it goes.
 * `Start` must place the waypoints before `GiftAnimation` reads their positions into the tween
 * sequence. A tap or the end of the timed flight destroys the object, and both routes pass through
 * `OnDestroy`, which stops the sequence and triggers the event for another airdrop.
 */
#include "rewards/AirDropLayer.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "model/GameManager.h"
#include "rewards/RewardCommon.h"

namespace {

constexpr float edge = 540.0f;

}  // namespace

// A waypoint normally builds on the one placed before it, so the order of the list matters. From
// start 100 and height 800 the first lands at (-100, 600); if the template x values lie well
// inside the edge, the next are (50, 550) and (-150, 350). A start of -100 gives the same heights
// with the x signs turned.
std::vector<engine::Vector2> AirDropLayer::PlaceWaypoints(float start, float giftY,
                                                          const std::vector<engine::Vector2>& templatePositions) {
    // The first step goes away from the start side; the mirrored rules are the same with the sign turned.
    const float side = start >= 0.0f ? 1.0f : -1.0f;
    std::vector<engine::Vector2> placed;
    for (std::size_t i = 0; i < templatePositions.size(); ++i) {
        const engine::Vector2 own = templatePositions[i];
        if (i == 0) {
            placed.push_back({start - side * 200.0f, giftY - 200.0f});
        } else if (i % 2 == 0) {
            const engine::Vector2 last = placed.back();
            // The edge test uses the template x: on side 1, x = -400 gives -600, beyond -540, so
            // the point is set at x = -200 from its own position.
            placed.push_back(side * own.x - 200.0f < -edge ? engine::Vector2{own.x + side * 200.0f, own.y - 200.0f}
                                                           : engine::Vector2{last.x - side * 200.0f, last.y - 200.0f});
        } else {
            const engine::Vector2 last = placed.back();
            placed.push_back(side * own.x + 150.0f > edge ? engine::Vector2{own.x - side * 150.0f, own.y - 50.0f}
                                                          : engine::Vector2{last.x + side * 150.0f, last.y - 50.0f});
        }
    }
    return placed;
}

void AirDropLayer::Awake() {
    BasePanel::Awake();
    if (engine::Transform* mask = GetTransform()->Find("Mask")) {
        MonoManager::GetInstance().FitNowAndOnResize(
            *this, [mask] { MonoManager::GetInstance().ScreenAdaptation(*mask, true); });
    }
}

void AirDropLayer::Start() {
    GetTransform()->SetAsFirstSibling();
    const float ratio = GameManager::GetInstance().screenRatio;
    const float half = 0.5f * ratio * static_cast<float>(engine::Screen::Width());
    startX = engine::Random::Range(-half, half);
    giftTrans = &RequireChild("Gift");
    const engine::Vector3 at = giftTrans->LocalPosition();
    // The same divided height goes to `PlaceWaypoints`, so the path begins where the gift really
    // hangs.
    giftTrans->SetLocalPosition({startX, at.y / ratio, at.z});
    if (!pos) throw engine::Fault("the airdrop has no waypoints");
    engine::Transform* marks = pos->GetTransform();
    std::vector<engine::Vector2> own;
    for (int i = 0; i < marks->ChildCount(); ++i) {
        const engine::Vector3 local = marks->GetChild(i)->LocalPosition();
        own.push_back({local.x, local.y});
    }
    const std::vector<engine::Vector2> placed = PlaceWaypoints(startX, at.y / ratio, own);
    for (int i = 0; i < marks->ChildCount(); ++i) {
        const engine::Vector2 spot = placed[static_cast<std::size_t>(i)];
        marks->GetChild(i)->SetLocalPosition({spot.x, spot.y, 0.0f});
    }
    GiftAnimation();
    RewardCommon::SendStatus("FlyGift", "Show");
}

void AirDropLayer::GiftAnimation() {
    sequence = engine::Sequence::Create();
    const engine::Transform* marks = pos->GetTransform();
    const int count = marks->ChildCount();
    for (int i = 0; i < count; ++i) {
        sequence.Insert(1.7f * static_cast<float>(i),
                        engine::Tween::Move(giftTrans.Get(), marks->GetChild(i)->Position(), 1.5f));
    }
    // Legs start 1.7 s apart and last 1.5 s, leaving a 0.2 s rest: with 4 waypoints the last ends
    // at 6.6 s and the object goes at 6.8 s.
    engine::Object::Destroy(GetGameObject(), 1.7f * static_cast<float>(count));
}

void AirDropLayer::MyUpdate() {
    if (!giftTrans) return;
    time += engine::Time::DeltaTime();
    // Only the change of direction is timed, at about 0.3 s; the turn of 0.5 is added on each
    // call.
    if (time > 0.3f) {
        time = 0.0f;
        swing = swing > 0.0f ? -0.5f : 0.5f;
    }
    const engine::Vector3 angles = giftTrans->LocalEulerAngles();
    giftTrans->SetLocalEulerAngles({angles.x, angles.y, angles.z + swing});
}

void AirDropLayer::OnClick(const std::string& /*name*/) {
    AudioManager::GetInstance().Click();
    // A further tap before the object is gone must not open a second gift box.
    if (tapped) return;
    tapped = true;
    GameManager::GetInstance().ShowGameObject("GiftBox");
    RewardCommon::SendStatus("FlyGift", "Click");
    engine::Object::Destroy(GetGameObject());
}

void AirDropLayer::OnDestroy() {
    sequence.Kill();
    EventCenter::GetInstance().EventTrigger(AGAIN_SHOW_AIRDROP);
    BasePanel::OnDestroy();
}
