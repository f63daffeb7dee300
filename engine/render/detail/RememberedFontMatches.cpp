/*
 * Keeps pattern-to-face matches in a tab-separated text file and takes them back in a later run
 * only while the recorded state still holds. The constructor hands the text to Read, which
 * rebuilds the header, environment and path lines from the present state and compares; one
 * mismatch drops everything. Add and NoteFallbacks change the state in memory, then Write replaces
 * the whole file with fresh stamps. Nothing here locks: FontLookup makes its calls to Find, Add
 * and NoteFallbacks under its own mutex.
 */
#include "engine/render/detail/RememberedFontMatches.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine::detail {

namespace {

// Fontconfig reads these to find its configuration and the default language a pattern is matched for.
constexpr const char* steeringVariables[] = {
    "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",       "LANG",           "LANGUAGE",
    "LC_ALL",          "LC_CTYPE",        "XDG_CONFIG_HOME",    "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME",
};

// Read compares this line as a whole, so a file written under another fontconfig version is
// dropped at its first line.
std::string Header() {
    return "quintile font matches 1, fontconfig " + std::to_string(FcGetVersion());
}

/// A variable's line: unset and set-but-empty differ to fontconfig.
std::string VariableLine(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string("env\t") + name + "=" + value : std::string("unset\t") + name;
}

/// What a path is now: its modification time and size, or "-" when it is not there.
std::string PathStamp(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return "-";
    // Stamps are only compared for equality, so the nanoseconds need no padding: 42 bytes changed
    // at second 1700000000 and 5 ns give "1700000000.5:42".
    return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + ":" +
           std::to_string(status.st_size);
}

void Take(std::set<std::string>& paths, FcStrList* list) {
    // The strings belong to the list, so they are copied into the set before FcStrListDone frees
    // it.
    if (!list) return;
    while (const FcChar8* path = FcStrListNext(list)) paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

/// Every folder below `folder`: a font added anywhere in the tree changes the folder that holds it.
void AddFoldersBelow(std::set<std::string>& paths, const std::string& folder) {
    // The error-code overloads keep a missing folder from throwing: the loop then ends before its
    // first step. The type check has its own error code, so an entry that cannot be examined is
    // passed over without ending the walk.
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code unreadable;
        if (entry->is_directory(unreadable)) paths.insert(entry->path().string());
    }
}

/// Every path whose change could change a match: the configuration files and their folders (a file added
/// to "conf.d" changes the folder), the user's configuration places even when absent, the font folders and every folder
/// below them.
std::set<std::string> StampedPaths(FcConfig& config) {
    std::set<std::string> files;
    Take(files, FcConfigGetConfigFiles(&config));
    // The parents go into a copy because inserting into the set being walked could make the loop
    // visit them too and climb towards the root. "/etc/fonts/fonts.conf" adds just "/etc/fonts".
    std::set<std::string> paths = files;
    for (const std::string& file : files) paths.insert(std::filesystem::path(file).parent_path().string());
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path userConfig;
    if (configHome && *configHome) {
        userConfig = std::filesystem::path(configHome) / "fontconfig";
    } else if (home && *home) {
        userConfig = std::filesystem::path(home) / ".config" / "fontconfig";
    }
    // Places that do not exist yet are stamped "-". Creating one later gives it a time and size,
    // so the remembered matches stop holding.
    if (!userConfig.empty()) {
        paths.insert(userConfig.string());
        for (const char* part : {"fonts.conf", "conf.d"}) paths.insert((userConfig / part).string());
    }
    if (home && *home) {
        for (const char* part : {".fonts.conf", ".fonts.conf.d"})
            paths.insert((std::filesystem::path(home) / part).string());
    }
    std::set<std::string> fontFolders;
    Take(fontFolders, FcConfigGetConfigDirs(&config));
    Take(fontFolders, FcConfigGetFontDirs(&config));
    for (const std::string& folder : fontFolders) {
        paths.insert(folder);
        AddFoldersBelow(paths, folder);
    }
    return paths;
}

/// The fields of a line split at tabs. A name holding a tab or a line break reads back as a line that does
/// not hold, so such a file is never believed.
std::vector<std::string_view> Fields(std::string_view line) {
    // There is at least one field, even for an empty line, so Read may look at the first without a
    // check. The views point into the text passed in and must not outlive it.
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

RememberedFontMatches::RememberedFontMatches(std::filesystem::path path) : path_(std::move(path)) {
    if (path_.empty() || !File::Exists(path_)) return;
    std::string text;
    try {
        text = File::ReadAllText(path_);
    } catch (const Fault& fault) {
        Debug::LogWarning(std::string("the remembered font matches are not read: ") + fault.what());
        return;
    }
    // Read fills the members as it goes, so matches taken before the line that failed have to be
    // cleared here.
    if (!Read(text)) {
        matches_.clear();
        fallbacksAsked_ = false;
    }
}

bool RememberedFontMatches::Read(const std::string& text) {
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;  // cut short
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (std::exchange(first, false)) {
            if (line != Header()) return false;
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        if (fields[0] == "env" || fields[0] == "unset") {
            if (fields.size() != 2) return false;
            // The name ends at the first "="; an "unset" line has none, so the whole field is the
            // name. For "env\tLANG=C" the line is rebuilt from LANG as it is now, and fails if
            // LANG has become "de" or is no longer set.
            const std::string_view name = fields[1].substr(0, fields[1].find('='));
            if (VariableLine(std::string(name).c_str()) != line) return false;
        } else if (fields[0] == "path") {
            if (fields.size() != 3 || PathStamp(std::string(fields[2])) != fields[1]) return false;
        } else if (fields[0] == "match") {
            int index = 0;
            if (fields.size() != 4) return false;
            // The whole field must be a number: "12x" parses as 12 but stops before the "x" and is
            // refused, as is a value too large for an int.
            const auto [last, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), index);
            if (error != std::errc() || last != fields[1].data() + fields[1].size()) return false;
            matches_[std::string(fields[3])] = Match{std::string(fields[2]), index};
        } else if (line == "fallbacks") {
            fallbacksAsked_ = true;
        } else {
            return false;
        }
    }
    // Still true only when the text had no line at all, so an empty file counts as not believed.
    return !first;
}

// The pattern must be the same text, character for character. The result is a copy, which lets
// FontLookup move the file name out of it after releasing its lock.
std::optional<RememberedFontMatches::Match> RememberedFontMatches::Find(const std::string& pattern) const {
    const auto found = matches_.find(pattern);
    if (found == matches_.end()) return std::nullopt;
    return found->second;
}

void RememberedFontMatches::Add(FcConfig& config, const std::string& pattern, Match match) {
    if (path_.empty()) return;
    matches_[pattern] = std::move(match);
    Write(config);
}

void RememberedFontMatches::NoteFallbacks(FcConfig& config) {
    // The flag is stored in the file, so once it is set, in this run or read from an earlier one,
    // further calls cost no write.
    if (path_.empty() || fallbacksAsked_) return;
    fallbacksAsked_ = true;
    Write(config);
}

void RememberedFontMatches::Write(FcConfig& config) const {
    std::set<std::string> paths = StampedPaths(config);
    std::string text = Header() + "\n";
    for (const char* name : steeringVariables) text += VariableLine(name) + "\n";
    if (fallbacksAsked_) text += "fallbacks\n";
    for (const auto& [remembered, found] : matches_) {
        paths.insert(found.file);
        text += "match\t" + std::to_string(found.index) + "\t" + found.file + "\t" + remembered + "\n";
    }
    // The path lines come last because the loop above adds the matched font files to the set;
    // written earlier, a replaced font file would go unnoticed. The set also keeps a path from
    // being stamped twice.
    for (const std::string& path : paths) text += "path\t" + PathStamp(path) + "\t" + path + "\n";
    try {
        File::WriteAllText(path_, text);
    } catch (const Fault& fault) {
        Debug::LogWarning(std::string("the font matches are not remembered: ") + fault.what());
    }
}

}  // namespace engine::detail
