#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

/// The engine's log. Lines go to the console (stderr unless redirected) and, once a file is set, to the
/// log file.
///
/// Threads: every function may be called from any thread. Threaded hooks run at once on the calling
/// thread; main-thread hooks run on the main thread: at once for calls made there, otherwise when the
/// main thread next calls `DispatchMainThreadHooks` (the frame loop does, every frame).
class Debug {
public:
    using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
    using HookId = std::uint64_t;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& fault, std::string_view context = {});
    /// Logs whatever `std::current_exception()` holds; for catch (...) blocks.
    static void LogCurrentException(std::string_view context);

    static HookId AddLogHook(Hook hook);
    static HookId AddThreadedLogHook(Hook hook);
    static void RemoveHook(HookId id);

    /// Marks the calling thread as the main thread.
    static void SetMainThread();
    static bool IsMainThread();
    static void DispatchMainThreadHooks();
    static void SetLogFile(const std::filesystem::path& path);
    /// Sends console lines to `console` instead of stderr (null: stderr again); the stream must outlive
    /// the redirection. Kept across `Reset`, so a test run can hold every engine's lines.
    static void SetConsole(std::ostream* console);
    /// Forgets every hook, queued line and the log file (a fresh engine starts clean).
    static void Reset();

private:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace);
};

}  // namespace engine
