/*
 * Converts between dates and stored texts with the language manager's single culture, looked up on
 * each call; `Read` throws when a text cannot be parsed.
 */
#include "model/StoredTime.h"

#include "engine/runtime/Fault.h"
#include "model/LanguageManager.h"

namespace StoredTime {

engine::DateTime Read(std::string_view text) {
    const auto parsed = LanguageManager::GetInstance().culture.ParseAny(text);
    if (!parsed) throw engine::Fault("stored time '" + std::string(text) + "' does not read as a date");
    return parsed->value;
}

std::string Write(engine::DateTime time) {
    return LanguageManager::GetInstance().culture.Format(time);
}

}  // namespace StoredTime
