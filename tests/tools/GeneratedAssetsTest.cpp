// Every sprite and clip the game names exists, and the clips keep to the level and loop rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/ObjectFiles.h"

namespace {

namespace fs = std::filesystem;
using quintile::test::AssetFolder;
using quintile::test::ObjectFiles;

/// Asset name → the first place that names it.
using Uses = std::map<std::string, std::string>;

const fs::path sourceRoot{QUINTILE_SOURCE_DIR};

/// Text values "<bundle>:<name>" anywhere in a template, and the values of fields named `nameField` (if any).
void CollectFromJson(const nlohmann::json& value, const std::string& bundle, const std::string& nameField,
                     const std::string& where, Uses& uses) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Searching backwards from position 0 matches at the very start only, so this is a prefix
        // test. With bundle "image", "image:Nowhere" is stored as "Nowhere". `emplace` keeps an
        // existing entry, so the first place found stays.
        if (text.rfind(bundle + ":", 0) == 0) uses.emplace(text.substr(bundle.size() + 1), where);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // Such a field holds a bare name like "silence". Without a bundle prefix the recursion
            // below would not record it.
            if (!nameField.empty() && key == nameField && member.is_string())
                uses.emplace(member.get<std::string>(), where);
            CollectFromJson(member, bundle, nameField, where, uses);
        }
    } else if (value.is_array()) {
        for (const auto& member : value) CollectFromJson(member, bundle, nameField, where, uses);
    }
}

// Places are stored relative to the asset folder, so a report reads "Android/prefab/Pop.json"
// wherever the folder lies.
Uses TemplateUses(const fs::path& assets, const std::string& bundle, const std::string& nameField) {
    Uses uses;
    for (const fs::path& file : ObjectFiles(assets)) {
        CollectFromJson(nlohmann::json::parse(engine::File::ReadAllText(file)), bundle, nameField,
                        fs::relative(file, assets).string(), uses);
    }
    return uses;
}

/// Names in string literals of the game's sources that match one of `patterns` (the name is group 1).
Uses CodeUses(const std::vector<std::regex>& patterns) {
    Uses uses;
    for (const char* module : {"app", "core", "model", "board", "sdk", "shell", "rewards", "cashout", "text"}) {
        const fs::path folder = sourceRoot / module;
        // Iterating over a folder that doesn't exist would throw, so a module without one is
        // passed over.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string text = engine::File::ReadAllText(entry.path());
            for (const std::regex& pattern : patterns) {
                // The matches point into `text`, which therefore has to live as long as the
                // iterator; `str()` copies the name out. A default-made iterator marks the end.
                for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
                     match != std::sregex_iterator(); ++match) {
                    uses.emplace((*match)[1].str(), fs::relative(entry.path(), sourceRoot).string());
                }
            }
        }
    }
    return uses;
}

/// The names of `uses` with no "<name><extension>" in `folder`, each with where it is named.
std::vector<std::string> Missing(const Uses& uses, const fs::path& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> missing;
    for (const auto& [name, where] : uses) {
        // One existing extension is enough. `name` is a structured binding, and the init-capture
        // turns it into an ordinary reference that the lambda can hold.
        const bool found = std::any_of(
            extensions.begin(), extensions.end(),
            [&folder, &name = name](const std::string& extension) { return fs::exists(folder / (name + extension)); });
        if (!found) missing.push_back(name + " (named in " + where + ")");
    }
    return missing;
}

Uses SpriteUses(const fs::path& assets) {
    // An empty field name switches the lookup by field off, leaving the "image:" prefix as the way
    // to name a sprite in a template.
    Uses uses = TemplateUses(assets, "image", "");
    // Finds both "image:Name" in one literal and "image", "Name" as two arguments. `merge` moves
    // over just the names not yet known, so a template stays the reported place.
    uses.merge(
        CodeUses({std::regex(R"re("image:([A-Za-z0-9_]+)")re"), std::regex(R"re("image"\s*,\s*"([A-Za-z0-9_]+)")re")}));
    // Names the tiles build from their level.
    for (int level = 1; level <= 19; ++level) uses.emplace("Element_" + std::to_string(level), "the tile's level");
    uses.emplace("Bot_Y", "the tile's overlay from level 13");
    return uses;
}

Uses ClipUses(const fs::path& assets) {
    Uses uses = TemplateUses(assets, "audio", "soundName");
    // Takes the literal passed first to `PlaySound` or `PlayMusic`, or assigned to `soundName`,
    // with optional white space between the parts.
    uses.merge(CodeUses({std::regex(R"re((?:PlaySound|PlayMusic)\s*\(\s*"([^"]+)")re"),
                         std::regex(R"re(soundName\s*=\s*"([^"]+)")re")}));
    // The game's clips, some of them built from a count ("remove" + chain, "combe" + step).
    for (const char* name : {"bg", "bgm_MainScene", "tap", "block", "upDown", "appear", "combeappear", "getMoney",
                             "getCoin", "register", "Ready", "spin", "getSpin", "redeemSuccess"}) {
        uses.emplace(name, "the game's clip list");
    }
    // Adds remove1 to remove6 and, below, combe1 to combe3; a name already collected keeps its
    // earlier place.
    for (int chain = 1; chain <= 6; ++chain) uses.emplace("remove" + std::to_string(chain), "the board's chain sound");
    for (int step = 1; step <= 3; ++step) uses.emplace("combe" + std::to_string(step), "the board's combo sound");
    return uses;
}

// Has to stay below `sourceRoot`: objects at namespace scope are initialised in the order they are
// defined in the file, and this one reads the other.
const fs::path assetRoot = sourceRoot / "assets";

TEST(GeneratedAssetsTest, EverySpriteThatIsNamedExists) {
    // Comparing with an empty list, not testing for emptiness, makes a failure print the missing
    // names and where they are used.
    EXPECT_EQ(Missing(SpriteUses(assetRoot), assetRoot / "Android" / "image", {".png"}), std::vector<std::string>{});
}

TEST(GeneratedAssetsTest, EveryClipThatIsNamedExists) {
    EXPECT_EQ(Missing(ClipUses(assetRoot), assetRoot / "Android" / "audio", {".wav", ".ogg"}),
              std::vector<std::string>{});
}

// Proves on a small made-up folder that the checks above can fail. "hush" is found by its prefix
// and "silence" by its field name. The reports come in alphabetical order because `Uses` is a
// sorted map.
TEST(GeneratedAssetsTest, AMissingSpriteOrClipOfATemplateIsReported) {
    AssetFolder assets;
    AssetFolder::WriteText(assets.Bundle("prefab") / "Pop.json", R"({"name": "Pop", "components": [
        {"type": "Image", "sprite": "image:Nowhere"},
        {"type": "PopUpGift", "soundName": "silence", "clip": "audio:hush"}]})");
    AssetFolder::WritePng(assets.Bundle("image") / "Element_1.png", 4, 4);
    const std::vector<std::string> sprites =
        Missing(TemplateUses(assets.Root(), "image", ""), assets.Root() / "Android" / "image", {".png"});
    EXPECT_EQ(sprites, std::vector<std::string>{"Nowhere (named in Android/prefab/Pop.json)"});
    const std::vector<std::string> clips =
        Missing(TemplateUses(assets.Root(), "audio", "soundName"), assets.Root() / "Android" / "audio", {".wav"});
    EXPECT_EQ(clips, (std::vector<std::string>{"hush (named in Android/prefab/Pop.json)",
                                               "silence (named in Android/prefab/Pop.json)"}));
}

// ---- clip levels

struct Pcm {
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::uint32_t rate = 0;
    // Values in file order, with the channels of a frame next to each other. They are meaningful
    // for 16-bit files, so check `bits` first.
    std::vector<std::int16_t> samples;
};

// Walks the chunks of a RIFF/WAVE file, picks out "fmt " and "data" and steps over others by their
// size. The result stays at its zero defaults when those chunks are not found.
Pcm ReadPcm(const fs::path& file) {
    const std::string bytes = engine::File::ReadAllText(file);
    // Reads a little-endian 16-bit number: bytes 0x34 0x12 give 0x1234. The casts to `unsigned
    // char` keep bytes from 0x80 up from becoming negative. Both bytes must lie within `bytes`.
    const auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    Pcm pcm;
    // The first 12 bytes are "RIFF", a size and "WAVE". After them, a chunk needs its full 8-byte
    // header to be looked at.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = word(at + 4) | word(at + 6) << 16;
        if (id == "fmt ") {
            // Offsets count from the chunk's start, with 8 bytes of header: the format tag is at
            // 8, channels at 10, rate at 12 and bits per sample at 22.
            pcm.channels = static_cast<std::uint16_t>(word(at + 10));
            pcm.rate = word(at + 12) | word(at + 14) << 16;
            pcm.bits = static_cast<std::uint16_t>(word(at + 22));
        } else if (id == "data") {
            // Bounded by the chunk's stated size and by the file's real end, so a file cut short
            // yields the whole samples it has.
            for (std::size_t sample = at + 8; sample + 1 < at + 8 + size && sample + 1 < bytes.size(); sample += 2) {
                pcm.samples.push_back(static_cast<std::int16_t>(word(sample)));
            }
        }
        // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by
        // 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return pcm;
}

TEST(GeneratedAssetsTest, ClipsPeakBelowMinusOneDecibelAndStartAndEndQuietly) {
    const std::set<std::string> loops{"bg", "bgm_MainScene"};
    // Decibels to amplitude: 10^(-1/20) is about 0.891, which puts the ceiling near 29204 of
    // 32767.
    const double ceiling = 32767.0 * std::pow(10.0, -1.0 / 20.0);
    std::uintmax_t folderBytes = 0;
    for (const auto& entry : fs::directory_iterator(assetRoot / "Android" / "audio")) {
        // Added before the extension check, so the size limit at the end covers the compressed
        // clips as well.
        folderBytes += entry.file_size();
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const Pcm pcm = ReadPcm(entry.path());
        // Samples of another width would be misread as 16-bit values, so the test ends here.
        ASSERT_EQ(pcm.bits, 16);
        ASSERT_GT(pcm.samples.size(), 2u);
        int peak = 0;
        int steepest = 0;
        for (std::size_t index = 0; index < pcm.samples.size(); ++index) {
            peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[index])));
            // The largest jump between neighbouring values inside the clip, the measure for a
            // loop's joint below.
            if (index > 0) steepest = std::max(steepest, std::abs(pcm.samples[index] - pcm.samples[index - 1]));
        }
        EXPECT_LT(peak, ceiling);
        const int joint = std::abs(pcm.samples.back() - pcm.samples.front());
        if (loops.count(name)) {
            // The loop's end runs on into its start like any other two neighbouring samples.
            EXPECT_LE(joint, steepest);
        } else {
            // 64 is about 0.2 % of full scale, so a clip played once starts and stops without an
            // audible step.
            EXPECT_LE(std::abs(static_cast<int>(pcm.samples.front())), 64);
            EXPECT_LE(std::abs(static_cast<int>(pcm.samples.back())), 64);
        }
    }
    // 5 MiB, 5242880 bytes, for the whole audio folder.
    EXPECT_LT(folderBytes, 5u * 1024u * 1024u);
}

}  // namespace
