#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A font name the game asks for, mapped to installed fonts as fontconfig patterns, best first
/// ("Noto Sans CJK SC:bold"); the font cache resolves them and falls back per glyph. Read from a
/// ".font" file: `{"families": ["Noto Sans CJK SC", "Noto Sans"]}`.
class FontAsset {
public:
    /// Throws `Fault` when the file cannot be read or names no family.
    static std::unique_ptr<FontAsset> FromFile(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Families() const { return families_; }

private:
    FontAsset(std::string name, std::vector<std::string> families)
        : name_(std::move(name)), families_(std::move(families)) {}

    std::string name_;
    std::vector<std::string> families_;
};

}  // namespace engine
