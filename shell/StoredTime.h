#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace shell {

/// A stored time text read back in the language entry's culture (or the culture of an earlier launch);
/// a text that reads in none is a fault.
engine::DateTime ParseStoredTime(std::string_view text);
/// A time written the way every stored time is.
std::string FormatStoredTime(engine::DateTime time);

}  // namespace shell
