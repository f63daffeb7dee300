#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A UTF-8 text file of a bundle (text tables, configuration texts).
class TextAsset {
public:
    /// Reads the file; a leading byte-order mark is dropped. Throws `Fault` when it cannot be read.
    static std::unique_ptr<TextAsset> FromFile(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

private:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    std::string name_;
    std::string text_;
};

}  // namespace engine
