#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine::detail {

/// The faces fontconfig matched to patterns in earlier runs, kept in a file with what a match depends on:
/// fontconfig's version, its configuration files and their folders, the font folders, the matched files and
/// the environment that steers matching. Reading fontconfig's configuration costs more than the rest of a
/// font's start, and a game asks for the same few patterns every run. The file is believed only while none
/// of those has changed; otherwise it is as if there were none, and the next match writes it anew.
class RememberedFontMatches {
public:
    struct Match {
        std::string file;
        int index = 0;
    };

    /// Reads the file at `path`; nothing is remembered when it is missing, cut or out of date. An empty path
    /// remembers nothing and writes nothing.
    explicit RememberedFontMatches(std::filesystem::path path);

    bool Empty() const { return matches_.empty(); }
    /// Whether a run asked fontconfig for the faces to fall back to (a text needed a character the matched
    /// faces lack): then the next run reads the configuration ahead, as it would need it again.
    bool FallbacksAsked() const { return fallbacksAsked_; }
    std::optional<Match> Find(const std::string& pattern) const;
    /// Remembers the match and writes the file, stamped from `config` (the configuration that matched).
    /// A file that cannot be written is logged; the matches are still kept for this run.
    void Add(FcConfig& config, const std::string& pattern, Match match);
    /// Remembers that fallback faces were asked for (writing the file the first time).
    void NoteFallbacks(FcConfig& config);

private:
    /// Whether every stamp line of the text holds now; fills the matches from its match lines.
    bool Read(const std::string& text);
    void Write(FcConfig& config) const;

    std::filesystem::path path_;
    std::map<std::string, Match> matches_;
    bool fallbacksAsked_ = false;
};

}  // namespace engine::detail
