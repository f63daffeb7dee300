/*
 * Looks up the label's line in the current language table and writes it to the text component.
 */
#include "text/Multi_Language_Text.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Text.h"
#include "model/LanguageManager.h"

void Multi_Language_Text::LanguageChange() {
    auto* label = GetComponent<engine::Text>();
    if (!label) throw engine::Fault("'" + ScenePath() + "' has no text label to localise");
    const LanguageManager& language = LanguageManager::GetInstance();
    const auto line = language.textDic.find(id);
    // An empty line counts as missing, so a gap in the table does not blank the label.
    if (line == language.textDic.end() || line->second.empty()) {
        engine::Debug::LogWarning("text line " + std::to_string(id) + " of '" + ScenePath() +
                                  "' is missing from the table of language entry " +
                                  std::to_string(language.languageIndex) + "; the template's text stays");
        return;
    }
    // The table is shared, so the breaks go into a copy: "A+B" becomes A above B.
    std::string localised = line->second;
    std::replace(localised.begin(), localised.end(), '+', '\n');
    label->text = std::move(localised);
}
