#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Makes one generated file: the asset `name` written to `file`. Throws `engine::Fault` on failure.
using MakeFile = std::function<void(const std::string& name, const std::filesystem::path& file)>;

/// Writes "<name><extension>" for every name into `out`; with `check`, writes nothing there and instead
/// reports (on stderr) every file of `out` that differs from a fresh run or is missing, and every file
/// with that extension that no name accounts for. Returns the number of faults, each reported.
int WriteOrCheck(const std::filesystem::path& out, std::string_view extension, const std::vector<std::string>& names,
                 const MakeFile& make, bool check, std::string_view regenerate);

}  // namespace tools
