#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file access. Every failure is a `Fault` naming the path and the reason.
class File {
public:
    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);

    static std::string ReadAllText(const std::filesystem::path& path);
    /// Fills `bytes` from the start of the file, with one read where the file allows; returns how many it
    /// filled (fewer for a shorter file).
    static std::size_t ReadStart(const std::filesystem::path& path, std::span<unsigned char> bytes);
    /// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
    /// so a crash leaves either the old content or the new one, never a cut file. Creates the folder.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    static void AppendAllText(const std::filesystem::path& path, std::string_view text);

    /// Moves a file that cannot be used (cut, unparsable) out of the way under a name of its own
    /// ("<name>.bad", "<name>.bad-2", …), logs a warning and returns the new path.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view reason);
    /// The same, but a file that cannot be moved is logged as an error instead; false then.
    static bool TryKeepAside(const std::filesystem::path& path, std::string_view reason);
};

}  // namespace engine
