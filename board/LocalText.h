#pragma once

#include <string>

#include "model/LanguageManager.h"

/// A text the board shows: the English literal for language entries 0 and 5, else line `line` of the
/// entry's table.
inline std::string LocalText(const char* english, int line) {
    const LanguageManager& language = LanguageManager::GetInstance();
    if (language.languageIndex == 0 || language.languageIndex == 5) return english;
    const auto it = language.textDic.find(line);
    return it == language.textDic.end() ? std::string() : it->second;
}
