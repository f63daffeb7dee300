#include "text/Multi_Language_Text.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Text.h"
#include "model/LanguageManager.h"

namespace {

/// Names the template through the object's place in the scene ("Canvas/UILayer/Setting/Title").
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        path = parent->name + "/" + path;
    }
    return path;
}

}  // namespace

void Multi_Language_Text::LanguageChange() {
    auto* label = GetComponent<engine::Text>();
    if (!label) throw engine::Fault("'" + PathOf(*GetGameObject()) + "' has no text label to localise");
    const LanguageManager& language = LanguageManager::GetInstance();
    const auto line = language.textDic.find(id);
    if (line == language.textDic.end() || line->second.empty()) {
        engine::Debug::LogWarning("text line " + std::to_string(id) + " of '" + PathOf(*GetGameObject()) +
                                  "' is missing from the table of language entry " +
                                  std::to_string(language.languageIndex) + "; the template's text stays");
        return;
    }
    std::string localised = line->second;
    std::replace(localised.begin(), localised.end(), '+', '\n');
    label->text = std::move(localised);
}
