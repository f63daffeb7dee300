#include "engine/platform/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    throw Fault(std::string("cannot ") + std::string(action) + " '" + path.string() + "': " + std::string(reason));
}

void CreateParent(const std::filesystem::path& path) {
    if (!path.has_parent_path()) return;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) Fail("create the folder of", path, error.message());
}

// Writes every byte or fails; `write` may stop short.
void WriteFully(int descriptor, std::string_view text, const std::filesystem::path& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("write", path, std::strerror(errno));
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteDescriptor(const std::filesystem::path& path, int flags, std::string_view text, bool sync) {
    const int descriptor = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail("open", path, std::strerror(errno));
    try {
        WriteFully(descriptor, text, path);
        if (sync && ::fsync(descriptor) != 0) Fail("flush", path, std::strerror(errno));
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0) Fail("close", path, std::strerror(errno));
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool File::DirectoryExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("read", path, Exists(path) ? "it cannot be opened" : "there is no such file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) Fail("read", path, "a read failed");
    return std::move(text).str();
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    CreateParent(path);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    try {
        WriteDescriptor(temporary, O_TRUNC, text, true);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) Fail("replace", path, error.message());
}

void File::AppendAllText(const std::filesystem::path& path, std::string_view text) {
    CreateParent(path);
    WriteDescriptor(path, O_APPEND, text, false);
}

std::filesystem::path File::KeepAside(const std::filesystem::path& path, std::string_view reason) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
        aside = path;
        aside += ".bad-" + std::to_string(attempt);
    }
    if (error) Fail("keep aside", path, error.message());
    std::filesystem::rename(path, aside, error);
    if (error) Fail("keep aside", path, error.message());
    Debug::LogWarning("kept '" + path.string() + "' aside as '" + aside.filename().string() +
                      "': " + std::string(reason));
    return aside;
}

bool File::TryKeepAside(const std::filesystem::path& path, std::string_view reason) {
    try {
        KeepAside(path, reason);
        return true;
    } catch (const Fault& fault) {
        Debug::LogError(std::string(fault.what()) + " (" + std::string(reason) + ")");
        return false;
    }
}

}  // namespace engine
