/*
 * Swaps the object's image to the sprite stored for the current language entry.
 */
#include "text/Multi_Language_Imge.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "model/LanguageManager.h"

void Multi_Language_Imge::LanguageChange() {
    const auto entry = static_cast<std::size_t>(LanguageManager::GetInstance().languageIndex);
    // A negative entry would cast to a huge index and stop here too.
    if (entry >= sprites.size() || !sprites[entry]) return;
    auto* image = GetComponent<engine::Image>();
    if (!image) throw engine::Fault("'" + ScenePath() + "' has no image to localise");
    image->sprite = sprites[entry];
    if (nativeSize) image->SetNativeSize();
}
