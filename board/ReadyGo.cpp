/*
 * Plays the ready-go intro as one tween sequence. `Awake` takes a mask and makes it transparent,
 * `Start` builds the sequence, and `Finish` gives the mask back and destroys the intro.
 */
#include "board/ReadyGo.h"

#include "board/MaskOpacity.h"
#include "core/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "model/GameManager.h"

// Without the remap, a clone's pointers would still lead to the template's objects.
void ReadyGo::RemapReferences(const engine::CloneMap& map) {
    map.Remap(ready);
    map.Remap(go);
    map.Remap(bg);
}

void ReadyGo::Awake() {
    mask = GameManager::GetInstance().ShowMask();
    SetMaskOpacity(*mask, 0.0f);
}

void ReadyGo::Start() {
    if (!ready || !go || !bg) throw engine::MissingReferenceFault("the intro lacks its words or backdrop");
    auto* backdrop = bg->GetComponent<engine::Image>();
    if (!backdrop) throw engine::MissingReferenceFault("the intro's backdrop has no image");
    AudioManager::GetInstance().PlaySound("Ready");
    // "Ready" and the backdrop start fading at 1.0 s, "Go" appears from 1.4 to 2.0 s and fades
    // until 2.6 s, when `Finish` runs.
    engine::Sequence::Create()
        .AppendInterval(1.0f)
        .Append(engine::Tween::Fade(backdrop, 0.0f, 0.2f))
        .Join(engine::Tween::Fade(ready, 0.0f, 0.4f))
        .Insert(1.4f, engine::Tween::Fade(go, 1.0f, 0.6f))
        .Join(engine::Tween::Scale(go->GetTransform(), 1.0f, 0.6f).SetEase(engine::Ease::InBack))
        .Insert(2.0f, engine::Tween::Fade(go, 0.0f, 0.6f))
        .InsertCallback(2.6f, [this] { Finish(); });
}

void ReadyGo::Finish() {
    if (engine::GameObject* overlay = mask.Get()) {
        // The mask is hidden before its opacity is restored, so it does not flash dark.
        overlay->SetActive(false);
        SetMaskOpacity(*overlay, maskOpacity);
        GameManager::GetInstance().HideMask(overlay, 0.0f);
    }
    engine::Object::Destroy(GetGameObject());
}
