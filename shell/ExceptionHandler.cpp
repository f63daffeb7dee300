/*
 * Writes logged errors and exceptions to files beside the data folder and passes each file's path
 * to an external program. Awake works out the paths and, if enabled, registers a log hook; the
 * hook calls Handler, which appends the entry, starts the program and may quit the application. A
 * flag keeps messages logged during handling from entering Handler again.
 */
#include "shell/ExceptionHandler.h"

#include <fstream>
#include <system_error>

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/NumberFormat.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Process.h"
#include "engine/runtime/Fault.h"
#include "model/StoredTime.h"

namespace {

/// "yyyy_MM_dd HH_mm_ss".
std::string FileStamp(const engine::DateTime& now) {
    using engine::NumberFormat;
    return NumberFormat::Padded(now.Year(), 4) + "_" + NumberFormat::Padded(now.Month(), 2) + "_" +
           NumberFormat::Padded(now.Day(), 2) + " " + NumberFormat::Padded(now.Hour(), 2) + "_" +
           NumberFormat::Padded(now.Minute(), 2) + "_" + NumberFormat::Padded(now.Second(), 2);
}

// Handler lets only these two types through, so everything that is not an exception is an error.
const char* TypeName(engine::LogType type) {
    return type == engine::LogType::Exception ? "Exception" : "Error";
}

}  // namespace

void ExceptionHandler::Awake() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
    logFolder = engine::Paths::DataPath().lexically_normal();
    // A trailing separator survives lexically_normal, and parent_path would then strip only that.
    // So "/game/data/" first becomes "/game/data", and the next step gives "/game".
    if (!logFolder.has_filename()) logFolder = logFolder.parent_path();
    logFolder = logFolder.parent_path();
    bugExePath = logFolder / "Bug.exe";
    if (IsHandler) {
        hook = engine::Debug::AddLogHook([this](const std::string& message, const std::string& stackTrace,
                                                engine::LogType type) { Handler(message, stackTrace, type); });
    }
}

void ExceptionHandler::OnDestroy() {
    // The hook calls into this component, so it cannot outlive it.
    if (hook != 0) engine::Debug::RemoveHook(hook);
}

void ExceptionHandler::Handler(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
    // An error logged while an entry is being handled comes back through the hook; it is dropped
    // here instead of recursing.
    if (handling) return;
    handling = true;
    const std::filesystem::path path = logFolder / (FileStamp(engine::DateTime::Now()) + ".log");
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a missing folder just skips
    // the file. Names carry whole seconds, so two entries within the same second share one file.
    if (std::filesystem::is_directory(logFolder, error)) Append(path, message, stackTrace, type);
    if (std::filesystem::is_regular_file(bugExePath, error)) {
        try {
            // No shell in between, so the path goes as it is: quotes would reach the program literally.
            engine::Process::Start(bugExePath.string(), {path.string()});
        } catch (const engine::Fault&) {
            // Reporting is best effort; the quit below must still happen.
        }
    }
    handling = false;
    if (IsQuitWhenException) engine::Application::Quit();
}

void ExceptionHandler::Append(const std::filesystem::path& path, const std::string& message,
                              const std::string& stackTrace, engine::LogType type) {
    const std::string lines[] = {
        "[time]:" + StoredTime::Write(engine::DateTime::Now()) + "\r\n",
        std::string("[type]:") + TypeName(type) + "\r\n",
        "[exception message]:" + message + "\r\n",
        "[stack trace]:" + stackTrace + "\r\n",
    };
    for (const std::string& line : lines) {
        // Binary mode keeps the line endings exactly as written. Opening the file anew for each
        // line closes it in between, so finished lines are handed over before the next is tried.
        std::ofstream file(path, std::ios::app | std::ios::binary);
        if (!file) return;
        file << line;
    }
}
