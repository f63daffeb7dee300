#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

/// How every stored time is written and read back: in the language entry's culture, so a time saved
/// before the device changed language still reads.
namespace StoredTime {

/// A stored time text read in the entry's culture, or in the culture of an earlier launch; a text that
/// reads in none is a fault.
engine::DateTime Read(std::string_view text);
/// A time as it is stored: the current entry's culture text.
std::string Write(engine::DateTime time);

}  // namespace StoredTime
