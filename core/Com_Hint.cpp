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
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetControl<engine::Text>("Text")->text = text;
    const engine::Vector3 marker = GetControl<engine::Image>("Pos")->GetTransform()->Position();
    engine::GameObject* toast = GetGameObject();
    engine::Sequence::Create()
        .Append(engine::Tween::Move(GetTransform(), marker, 1.0f))
        .AppendInterval(stayTime)
        .AppendCallback([toast] { PoolManager::GetInstance().PushObj("Com_Hint", toast, 0.0f); });
}
