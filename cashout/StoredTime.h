#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace cashout {

/// A stored time text read back in the entry's culture, or in the culture of an earlier launch (the
/// device changed language); a text that reads in none is a fault.
engine::DateTime ReadTime(std::string_view text);
/// A time written the way every stored time is: in the current entry's culture.
std::string WriteTime(engine::DateTime time);

}  // namespace cashout
