/*
 * Writes log lines to the console and an optional file, then passes them to hooks. The logging
 * calls end in Write, which does the output under the lock of one process-wide state, copies the
 * hook lists and runs the copies after unlocking. Threaded hooks run on the calling thread.
 * Main-thread hooks run there too if it is the main thread; otherwise the line is queued until
 * DispatchMainThreadHooks delivers it.
 */
#include "engine/runtime/Debug.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct HookEntry {
    Debug::HookId id;
    Debug::Hook hook;
};

struct QueuedLine {
    std::string message;
    std::string stackTrace;
    LogType type;
};

struct LogState {
    std::mutex mutex;
    std::vector<HookEntry> mainHooks;
    std::vector<HookEntry> threadedHooks;
    std::vector<QueuedLine> queued;
    std::ofstream file;
    std::ostream* console = nullptr;
    // Until SetMainThread or Reset is called, the main thread is whichever thread first touched
    // the log.
    std::thread::id mainThread = std::this_thread::get_id();
    Debug::HookId nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Log:
            return "log";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

/// The line as the console and the log file show it.
std::string LineOf(LogType type, const std::string& message, const std::string& stack) {
    std::string line = std::string("[") + Label(type) + "] " + message;
    if (!stack.empty()) line += " (" + stack + ")";
    line += '\n';
    return line;
}

/// Whole and at once: the console's stream writes each piece it is given on its own.
void WriteLine(std::ostream& out, const std::string& line) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
}

// Hooks run outside the lock, so a hook may log again without deadlocking.
void RunHooks(const std::vector<HookEntry>& hooks, const std::string& message, const std::string& stack, LogType type) {
    for (const auto& entry : hooks) {
        // A throwing hook stops neither the hooks after it nor the code that logged. The failure
        // goes straight to stderr, since logging it would run the same hook again.
        try {
            entry.hook(message, stack, type);
        } catch (const std::exception& error) {
            std::cerr << "[quintile] log hook failed: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "[quintile] log hook failed\n";
        }
    }
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message, {});
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message, {});
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message, {});
}

void Debug::LogException(const std::exception& fault, std::string_view context) {
    Write(LogType::Exception, fault.what(), context);
}

void Debug::LogCurrentException(std::string_view context) {
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called
        // during handling: a bare throw with no active exception ends the program.
        throw;
    } catch (const std::exception& fault) {
        LogException(fault, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

Debug::HookId Debug::AddLogHook(Hook hook) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Both hook lists draw on one counter, so an id names one hook across the two and RemoveHook
    // needs no hint of which list holds it. The first hook gets 1, the next 2.
    state.mainHooks.push_back({state.nextId, std::move(hook)});
    return state.nextId++;
}

Debug::HookId Debug::AddThreadedLogHook(Hook hook) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.threadedHooks.push_back({state.nextId, std::move(hook)});
    return state.nextId++;
}

void Debug::RemoveHook(HookId id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.mainHooks, [id](const HookEntry& entry) { return entry.id == id; });
    std::erase_if(state.threadedHooks, [id](const HookEntry& entry) { return entry.id == id; });
}

void Debug::SetMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool Debug::IsMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

void Debug::DispatchMainThreadHooks() {
    auto& state = State();
    std::vector<QueuedLine> lines;
    std::vector<HookEntry> hooks;
    {
        std::lock_guard lock(state.mutex);
        // Swapping empties the queue in one short step under the lock. Lines that other threads
        // queue while the hooks run wait for the next call. The lines go to the hooks registered
        // now, not those present when they were logged.
        lines.swap(state.queued);
        hooks = state.mainHooks;
    }
    for (const auto& line : lines) RunHooks(hooks, line.message, line.stackTrace, line.type);
}

void Debug::SetLogFile(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    // Closing a stream that had no file open sets its fail bit, which is cleared here. An empty
    // path then leaves file logging off.
    state.file.clear();
    if (path.empty()) return;
    state.file.open(path, std::ios::app);
    if (!state.file) std::cerr << "[quintile] cannot open log file " << path << '\n';
}

void Debug::SetConsole(std::ostream* console) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.console = console;
}

void Debug::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainHooks.clear();
    state.threadedHooks.clear();
    state.queued.clear();
    state.file.close();
    // The thread that resets becomes the main thread, as if it had called SetMainThread.
    state.mainThread = std::this_thread::get_id();
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& state = State();
    const std::string text(message);
    const std::string stack(stackTrace);
    std::vector<HookEntry> threaded;
    std::vector<HookEntry> main;
    bool onMainThread = false;
    {
        // Held across both writes, so lines from different threads neither mix nor differ in order
        // between console and file.
        std::lock_guard lock(state.mutex);
        const std::string line = LineOf(type, text, stack);
        WriteLine(state.console ? *state.console : std::cerr, line);
        if (state.file.is_open()) WriteLine(state.file, line);
        threaded = state.threadedHooks;
        onMainThread = state.mainThread == std::this_thread::get_id();
        if (onMainThread) {
            main = state.mainHooks;
        } else if (!state.mainHooks.empty()) {
            // Queued only if a main-thread hook exists at this moment; a hook added later does not
            // receive earlier lines. The queue owns its strings, as the caller's views may be gone
            // by delivery.
            state.queued.push_back({text, stack, type});
        }
    }
    RunHooks(threaded, text, stack, type);
    if (onMainThread) RunHooks(main, text, stack, type);
}

}  // namespace engine
