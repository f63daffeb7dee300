/*
 * Reads and writes whole files through POSIX calls, turning failures into Faults that name the
 * action and the path. Full writes go to a temporary file that is then renamed over the target,
 * while appends go straight to the file. Reads share a small owner of the descriptor that retries
 * interrupted and short reads. A file that should not be used any more can be renamed to a free
 * name beside it, so its content is kept.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    throw Fault(std::string("cannot ") + std::string(action) + " '" + path.string() + "': " + std::string(reason));
}

void CreateParent(const std::filesystem::path& path) {
    // A bare file name has no folder to create.
    if (!path.has_parent_path()) return;
    std::error_code error;
    // Folders that already exist are not an error.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) Fail("create the folder of", path, error.message());
}

// Writes every byte or fails; `write` may stop short.
void WriteFully(int descriptor, std::string_view text, const std::filesystem::path& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            Fail("write", path, std::strerror(errno));
        }
        // Drops what was written; a short write leaves the rest for the next round.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// `flags` chooses between replacing and appending; the file is created when missing.
void WriteDescriptor(const std::filesystem::path& path, int flags, std::string_view text, bool sync) {
    const int descriptor = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail("open", path, std::strerror(errno));
    try {
        WriteFully(descriptor, text, path);
        // A write only reaches the system's cache; fsync waits until the data is handed to the
        // device.
        if (sync && ::fsync(descriptor) != 0) Fail("flush", path, std::strerror(errno));
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    // Outside the try block, so a failing close is reported without closing the descriptor twice.
    if (::close(descriptor) != 0) Fail("close", path, std::strerror(errno));
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code the check does not throw; a path that cannot be examined reads as false.
    return std::filesystem::is_regular_file(path, error);
}

bool File::DirectoryExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

namespace {

/// A file opened for reading, closed when it goes.
class ReadFile {
public:
    explicit ReadFile(const std::filesystem::path& path)
        : path_(path), descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // Throwing here means the destructor does not run, so it never sees an invalid descriptor.
        if (descriptor_ < 0) Fail("read", path, File::Exists(path) ? "it cannot be opened" : "there is no such file");
    }
    ~ReadFile() { ::close(descriptor_); }
    // A copy would close the same descriptor a second time.
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    /// Reads until `bytes` is full or the file ends; returns how many it filled.
    std::size_t Fill(std::span<char> bytes) {
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
            // Zero marks the end of the file, which is how a result shorter than the span comes
            // about.
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                Fail("read", path_, "a read failed");
            }
            filled += static_cast<std::size_t>(got);
        }
        return filled;
    }
    /// The file's size, when it tells one.
    std::optional<std::size_t> Size() const {
        struct stat status {};
        // Some special files report size 0 although they have content, so 0 counts as unknown, and
        // an empty file takes the same path.
        if (::fstat(descriptor_, &status) != 0 || status.st_size <= 0) return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

private:
    // Only a reference, so the caller's path must outlive this object.
    const std::filesystem::path& path_;
    int descriptor_;
};

}  // namespace

std::string File::ReadAllText(const std::filesystem::path& path) {
    ReadFile file(path);
    // Sized from the file with a byte to spare, so the read that finds its end needs no more room; a file
    // that grows meanwhile is read to its new end.
    const std::optional<std::size_t> size = file.Size();
    // A file of 100 bytes gets 101: Fill stops at 100, the buffer is not full and the loop below
    // is skipped.
    std::string text(size ? *size + 1 : std::size_t{4096}, '\0');
    std::size_t filled = file.Fill(text);
    // A full buffer cannot tell whether the file has ended, so it is doubled and filled further
    // from where it stopped.
    while (filled == text.size()) {
        text.resize(text.size() * 2);
        filled += file.Fill(std::span(text).subspan(filled));
    }
    // Cuts off the unused zero bytes.
    text.resize(filled);
    return text;
}

std::size_t File::ReadStart(const std::filesystem::path& path, std::span<unsigned char> bytes) {
    // The temporary reader lives until the end of the expression, so the file is closed after Fill
    // returns.
    return ReadFile(path).Fill(std::span(reinterpret_cast<char*>(bytes.data()), bytes.size()));
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    CreateParent(path);
    std::filesystem::path temporary = path;
    // In the same folder as the target, so the rename does not have to cross file systems.
    temporary += ".tmp";
    try {
        // Flushed before the rename, so that the final name is not given to data still waiting to
        // be written. Until then the old file is untouched.
        WriteDescriptor(temporary, O_TRUNC, text, true);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    std::error_code error;
    // On POSIX this replaces an existing target in one step: a reader opens either the old file or
    // the new one.
    std::filesystem::rename(temporary, path, error);
    if (error) Fail("replace", path, error.message());
}

void File::AppendAllText(const std::filesystem::path& path, std::string_view text) {
    CreateParent(path);
    // Appended in place and not flushed to the device, so a failure can leave part of the text
    // behind.
    WriteDescriptor(path, O_APPEND, text, false);
}

std::filesystem::path File::KeepAside(const std::filesystem::path& path, std::string_view reason) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    // Looks for a free name, since a rename would overwrite an earlier copy: ".bad", then
    // ".bad-2", ".bad-3" and so on. If the check itself fails, it returns false and ends the loop,
    // and the error is tested below.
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

// For callers that can go on without the copy: a Fault from KeepAside is logged together with the
// reason and becomes false.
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
