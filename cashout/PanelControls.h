#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"

namespace engine {
class Sprite;
}

namespace cashout {

// Writes to a panel's controls by object name. A control the template lacks is logged and skipped, so
// a broken template shows less, never crashes.

void SetText(const BasePanel& panel, const std::string& label, const std::string& text);
std::string TextOf(const BasePanel& panel, const std::string& label);
void SetShown(const BasePanel& panel, const std::string& control, bool shown);
void SetFill(const BasePanel& panel, const std::string& image, float amount);
/// Shows `sprite` on the image, when there is one.
void SetSprite(const BasePanel& panel, const std::string& image, const engine::Sprite* sprite, bool nativeSize = false);
/// The entry of a per-language array, or nothing when the array is shorter.
template <class T>
T AtEntry(const std::vector<T>& perLanguage, int entry) {
    return entry >= 0 && entry < static_cast<int>(perLanguage.size()) ? perLanguage[static_cast<size_t>(entry)] : T{};
}

}  // namespace cashout
