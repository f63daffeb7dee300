#include "sdk/KestroDemo/ToastTools.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"
#include "engine/ui/Text.h"

namespace KestroDemo {

void ToastTools::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
}

void ToastTools::Toast(const std::string& message) {
    if (!text) throw engine::MissingReferenceFault("ToastTools on '" + Name() + "' has no text label");
    text->text = message;
    GetGameObject()->SetActive(true);
    if (hideRoutine) StopCoroutine(hideRoutine);
    hideRoutine = StartCoroutine(HideLater());
}

engine::Routine ToastTools::HideLater() {
    co_await engine::WaitForSeconds(staySeconds);
    hideRoutine = {};
    GetGameObject()->SetActive(false);
}

}  // namespace KestroDemo
