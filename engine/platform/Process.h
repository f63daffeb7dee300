#pragma once

#include <string>
#include <vector>

namespace engine {

/// Starting other programs.
class Process {
public:
    /// Starts `program` with `arguments` exactly as given (no shell, so nothing is split, quoted or
    /// expanded) and returns at once; the program runs on its own and is not waited for.
    /// Throws `Fault` when it cannot be started.
    static void Start(const std::string& program, const std::vector<std::string>& arguments = {});
};

}  // namespace engine
