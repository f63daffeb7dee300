#include "engine/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/runtime/Fault.h"

extern char** environ;

namespace engine {

void Process::Start(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn reports a program that cannot be executed as an error here, not in the child.
    const int error = ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) throw Fault("cannot start '" + program + "': " + std::strerror(error));
    // Reap the child when it ends, so it does not linger as a zombie.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
