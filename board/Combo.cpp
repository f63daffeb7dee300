/*
 * Fills in a combo badge, scales it up and, two seconds after Init, shrinks it to nothing and
 * hands it back to the pool for the next use.
 */
#include "board/Combo.h"

#include <string>
#include <utility>

#include "core/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void Combo::Init(int count) {
    engine::Transform* label = GetTransform()->GetChild(0);
    auto* text = label ? label->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) throw engine::MissingReferenceFault("the combo badge has no label on its first child");
    // Appended, not "*" + temporary: GCC 12 misreads that form as an overlapping copy in release builds.
    std::string badge = "*";
    badge += std::to_string(count);
    text->text = std::move(badge);
    engine::Tween::Scale(GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    Invoke(
        "Destroy", [this] { Destroy(); }, 2.0f);
}

void Combo::Destroy() {
    // Leaves a parked badge at zero scale, from which the next Init can grow it to 1.
    GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    PoolManager::GetInstance().PushObj("Combo", GetGameObject(), 0.0f);
}
