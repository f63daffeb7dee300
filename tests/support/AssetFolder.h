/*
 * Gives a test its own directory on disk and writes small text, PNG and WAV files for the engine
 * to load. The constructor makes a uniquely named folder, the path methods create the subfolders
 * they return, and the destructor deletes the whole tree. The writers are static and take full
 * paths, so callers combine them with Bundle or ResourcesFolder.
 */
#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PngFile.h"
#include "engine/runtime/Fault.h"
#include "tests/support/WavBytes.h"

namespace quintile::test {

/// A temporary asset root that a test fills with bundles and resources; removed afterwards.
/// Declare it before the harness that uses it.
class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quintile-assets-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, hence the writable string. A throw here
        // leaves no object behind, so the destructor does not run.
        if (!mkdtemp(pattern.data())) throw engine::Fault("cannot create a temporary asset folder");
        root_ = pattern;
    }
    ~AssetFolder() {
        std::error_code error;
        // The overload with an error code is used because a failed removal must not throw out of a
        // destructor.
        std::filesystem::remove_all(root_, error);
    }
    // Two copies would share one folder, and the first to be destroyed would delete it under the
    // other.
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    /// The folder of a bundle, created.
    std::filesystem::path Bundle(std::string_view name) const { return Folder(root_ / "Android" / name); }
    std::filesystem::path ResourcesFolder() const { return Folder(root_ / "Resources"); }

    static void WriteText(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the bytes as given, which WriteBytes relies on.
        std::ofstream(file, std::ios::binary) << text;
    }

    // Fills the image with one opaque colour. Unlike WriteText it creates no parent folder itself,
    // so take the path from a method that does.
    static void WritePng(const std::filesystem::path& file, int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
        engine::WritePng(*surface, file.c_str(), engine::PngPacking::Quick);
        SDL_FreeSurface(surface);
    }

    static void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        // The view carries its length, so zero bytes inside the data do not cut the file short.
        WriteText(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    /// A PCM WAV of silence.
    static void WriteWav(const std::filesystem::path& file, std::uint32_t sampleRate, std::uint16_t channels,
                         std::uint16_t bits, double seconds) {
        // Part frames are dropped. Half a second at 44100 Hz, two channels and 16 bits is 22050
        // frames, or 22050 × 2 × 16 / 8 = 88200 bytes.
        const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
        WriteBytes(file, WavBytes().Format(1, channels, sampleRate, bits).Data(frames * channels * bits / 8).Bytes());
    }

    /// A committed fixture of tests/data.
    static std::filesystem::path Data(std::string_view name) {
        return std::filesystem::path(QUINTILE_SOURCE_DIR) / "tests" / "data" / name;
    }

private:
    static std::filesystem::path Folder(const std::filesystem::path& folder) {
        // Does nothing if the folder already exists, so asking for the same bundle twice is fine.
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path root_;
};

}  // namespace quintile::test
