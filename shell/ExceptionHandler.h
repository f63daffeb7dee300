#pragma once

#include <filesystem>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Debug.h"

/// The crash logger a scene may carry: with `IsHandler` set it appends every error and exception of the
/// log to a file named after the time in the folder that holds the application's data folder, starts the
/// reporting program "Bug.exe" lying there with that file, and, with `IsQuitWhenException`, quits.
/// It stays across scene loads.
class ExceptionHandler : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ExceptionHandler>(*this); }

    /// The log hook.
    void Handler(const std::string& message, const std::string& stackTrace, engine::LogType type);

    bool IsHandler = false;
    bool IsQuitWhenException = true;
    std::filesystem::path logFolder;
    std::filesystem::path bugExePath;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Appends the entry's four lines; a folder that cannot be written is left alone, without a word,
    /// since a log line here would come straight back.
    static void Append(const std::filesystem::path& path, const std::string& message, const std::string& stackTrace,
                       engine::LogType type);

    engine::Debug::HookId hook = 0;
    bool handling = false;
};
