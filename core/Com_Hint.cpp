/*
 * A toast goes from the pool through Init into a tween sequence, whose last callback puts it back.
 */
#include "core/Com_Hint.h"

#include "core/PoolManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Com_Hint::Show(const std::string& text, float stayTime) {
    PoolManager::GetInstance().GetObj<Com_Hint>("Com_Hint", [&](Com_Hint& hint) { hint.Init(text, stayTime); });
}

void Com_Hint::Init(const std::string& text, float stayTime) {
    auto* label = GetControl<engine::Text>("Text");
    auto* marker = GetControl<engine::Image>("Pos");
    engine::GameObject* toast = GetGameObject();
    if (!label || !marker) {
        // Parked again, so a broken toast does not stay on screen.
        PoolManager::GetInstance().PushObj("Com_Hint", toast, 0.0f);
        // When both controls are missing, the message names "Text".
        throw engine::MissingReferenceFault(std::string("the toast has no \"") + (label ? "Pos" : "Text") +
                                            "\" control");
    }
    // A reused toast still stands where its last glide ended.
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    label->text = text;
    // The marker lies in the toast's own tree and moves with it, so the target is read once, after
    // the reset and before the glide.
    const engine::Vector3 target = marker->GetTransform()->Position();
    // With a stayTime of 2 the toast is parked after 1 + 2 = 3 s.
    engine::Sequence::Create()
        .Append(engine::Tween::Move(GetTransform(), target, 1.0f))
        .AppendInterval(stayTime)
        .AppendCallback([toast] { PoolManager::GetInstance().PushObj("Com_Hint", toast, 0.0f); });
}
