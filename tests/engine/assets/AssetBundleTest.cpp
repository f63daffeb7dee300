/*
 * Loads bundles, which are folders of plain files, from a temporary asset root, both at once and
 * spread over frames. SetUp writes three bundles with good, broken and foreign files, and a log
 * hook collects messages so that tests can check what was reported and how often. Both ways of
 * loading end in one cache keyed by a case-insensitive name. The asynchronous tests set the frame
 * budget to zero first, because their expected progress depends on one asset being loaded per
 * frame.
 */
#include "engine/assets/AssetBundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

namespace {

using engine::AssetBundle;
using engine::MissingAssetFault;
using quintile::test::AssetFolder;
using testing::HasSubstr;

class AssetBundleTest : public testing::Test {
protected:
    void SetUp() override {
        const auto audio = assets.Bundle("audio");
        AssetFolder::WriteWav(audio / "tap.wav", 8000, 1, 8, 0.25);
        std::filesystem::copy_file(AssetFolder::Data("tone.ogg"), audio / "bg.ogg");
        const auto image = assets.Bundle("image");
        // The image bundle mixes three cases: a readable 3 by 2 sprite, a file with a sprite's
        // extension but no picture in it, and a file whose type is no asset at all.
        AssetFolder::WritePng(image / "Element_3.png", 3, 2);
        AssetFolder::WriteText(image / "Broken.png", "not a png");
        AssetFolder::WriteText(image / "notes.md", "not an asset");
        // The text begins with the three bytes of a UTF-8 byte-order mark, which a loaded text
        // must not contain.
        AssetFolder::WriteText(assets.Bundle("config") / "Email.txt", "\xEF\xBB\xBFhelp@example.com\n");
    }

    std::vector<std::string> Logged(engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& [lineType, line] : log) {
            if (lineType == type) lines.push_back(line);
        }
        return lines;
    }

    // The order of these members matters. The log comes first and is destroyed last, so the hook
    // can write to it while the harness shuts down, and the folder exists before the harness is
    // given its root.
    std::vector<std::pair<engine::LogType, std::string>> log;
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    engine::Debug::HookId hook =
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            log.emplace_back(type, message);
        });
};

TEST_F(AssetBundleTest, NameIsCaseInsensitiveAndTheBundleIsLoadedOnce) {
    AssetBundle& first = AssetBundle::Load("Audio");
    // With the folder gone from disk, the second load can succeed only from the cache.
    std::filesystem::remove_all(assets.Root() / "Android" / "audio");
    AssetBundle& second = AssetBundle::Load("audio");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Name(), "audio");
    EXPECT_NE(second.Find<engine::AudioClip>("tap"), nullptr) << "the assets stay with the cached bundle";
}

TEST_F(AssetBundleTest, AssetsAreFoundByKindAndName) {
    const AssetBundle& audio = AssetBundle::Load("audio");
    EXPECT_NEAR(audio.LoadAsset<engine::AudioClip>("tap").Length(), 0.25f, 1e-4f);
    EXPECT_NEAR(audio.LoadAsset<engine::AudioClip>("bg").Length(), 0.5f, 1e-4f);

    const AssetBundle& image = AssetBundle::Load("image");
    const auto& sprite = image.LoadAsset<engine::Sprite>("Element_3");
    EXPECT_EQ(sprite.Width(), 3);
    EXPECT_EQ(sprite.Height(), 2);
    EXPECT_EQ(sprite.Decode()->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(image.Find<engine::TextAsset>("Element_3"), nullptr) << "a sprite is not a text";

    EXPECT_EQ(AssetBundle::Load("config").LoadAsset<engine::TextAsset>("Email").Text(), "help@example.com\n")
        << "the byte-order mark is dropped";
}

TEST_F(AssetBundleTest, UnreadableFileIsLeftOutAndLoggedWhenFirstAskedFor) {
    const AssetBundle& image = AssetBundle::Load("image");
    EXPECT_THAT(Logged(engine::LogType::Error), testing::IsEmpty()) << "a sprite's header is read when it is needed";
    // Asked for twice on purpose: the failure must be remembered, so that the second request gives
    // null again without a second error.
    EXPECT_EQ(image.Find<engine::Sprite>("Broken"), nullptr);
    EXPECT_EQ(image.Find<engine::Sprite>("Broken"), nullptr);
    EXPECT_THAT(Logged(engine::LogType::Error), testing::ElementsAre(HasSubstr("Broken.png"))) << "once";
    EXPECT_THAT(Logged(engine::LogType::Warning), testing::ElementsAre(HasSubstr("notes.md")));
}

TEST_F(AssetBundleTest, ASpriteIsKnownByItsHeaderAndBorderAndDecodedOnlyWhenAsked) {
    const auto panels = assets.Bundle("panels");
    // Round.png gets a border that fits its 3 by 2 pixels. Wide.png gets 2 on the left and 2 on
    // the right, 4 in all against a width of 3, and is refused.
    AssetFolder::WritePng(panels / "Round.png", 3, 2);
    AssetFolder::WriteText(panels / "Round.meta", R"({"border": {"left": 1, "top": 2}})");
    AssetFolder::WritePng(panels / "Wide.png", 3, 2);
    AssetFolder::WriteText(panels / "Wide.meta", R"({"border": {"left": 2, "right": 2}})");
    // Its header, then nothing.
    AssetFolder::WriteText(panels / "Cut.png", engine::File::ReadAllText(panels / "Round.png").substr(0, 33));

    const AssetBundle& bundle = AssetBundle::Load("panels");
    const engine::SpriteBorder& border = bundle.LoadAsset<engine::Sprite>("Round").Border();
    // The array is ordered left, bottom, right, top, so the file's left 1 and top 2 land in the
    // first and last places.
    EXPECT_EQ((std::array{border.left, border.bottom, border.right, border.top}), (std::array{1.0f, 0.0f, 0.0f, 2.0f}))
        << "the border comes from the .meta beside the picture, a side left out is 0";
    // Cut.png is the first 33 bytes of Round.png: the 8-byte PNG signature and the 25-byte header
    // chunk. That is enough for the size, but there is no pixel data to decode.
    const auto& cut = bundle.LoadAsset<engine::Sprite>("Cut");
    EXPECT_EQ(cut.Size(), engine::Vector2(3, 2));
    EXPECT_THROW(cut.Decode(), engine::Fault) << "the pixels are read when asked for, not when the bundle loads";
    EXPECT_EQ(bundle.Find<engine::Sprite>("Wide"), nullptr) << "its border is wider than the picture";
    EXPECT_THAT(Logged(engine::LogType::Error), testing::ElementsAre(HasSubstr("Wide.meta")));
    EXPECT_THAT(Logged(engine::LogType::Warning), testing::IsEmpty()) << "a .meta belongs to its picture";
}

TEST_F(AssetBundleTest, MissingBundleOrAssetIsATypedFault) {
    EXPECT_THROW(AssetBundle::Load("nowhere"), MissingAssetFault);
    EXPECT_THROW(AssetBundle::Load(""), MissingAssetFault);
    // Some of these would lead to folders that exist, such as "../Android/image", so the refusal
    // has to come from the form of the name and not from a failed lookup.
    for (const char* path : {"..", "../Android/image", "image/..", "/etc"}) {
        EXPECT_THROW(AssetBundle::Load(path), MissingAssetFault) << "a bundle name is never a path: " << path;
    }
    EXPECT_THROW(AssetBundle::LoadAsync("nowhere").Bundle(), MissingAssetFault);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it has to
    // name the asset that was missing.
    try {
        AssetBundle::Load("image").LoadAsset<engine::Sprite>("Element_4");
        FAIL() << "a missing sprite must throw";
    } catch (const MissingAssetFault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("Element_4"));
    }
}

// Awaits a bundle from a coroutine and records what it got and in which frame. Until the load is
// over the pointer stays null, which the test uses to tell waiting from resumed.
class Loader : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Loader>(*this); }

    const AssetBundle* loaded = nullptr;
    std::int64_t loadedFrame = 0;

protected:
    void Start() override { StartCoroutine(Load()); }

private:
    engine::Routine Load() {
        const auto request = AssetBundle::LoadAsync("image");
        co_await engine::WaitFor(request);
        // Points into the bundle cache; the component does not own the bundle.
        loaded = &request.Bundle();
        loadedFrame = engine::Time::FrameCount();
    }
};

TEST_F(AssetBundleTest, AsyncLoadReportsRisingProgressOverFrames) {
    // Without a budget of zero a single frame could load both files, and the steps of progress
    // would depend on the speed of the machine.
    AssetBundle::SetAsyncFrameBudget(std::chrono::microseconds(0));
    const auto request = AssetBundle::LoadAsync("AUDIO");
    std::vector<float> progress{request.Progress()};
    for (int frame = 0; frame < 3; ++frame) {
        harness.Step();
        progress.push_back(request.Progress());
    }
    // The bundle holds two assets, so the values are 0/2 before any frame, then 1/2 and 2/2, and a
    // further frame leaves it at 1.
    EXPECT_THAT(progress, testing::ElementsAre(0.0f, 0.5f, 1.0f, 1.0f)) << "one asset a frame";
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(&request.Bundle(), &AssetBundle::Load("audio")) << "the async load fills the same cache";
    EXPECT_TRUE(AssetBundle::LoadAsync("audio").IsDone()) << "a loaded bundle's request is done at once";
}

TEST_F(AssetBundleTest, RoutineAwaitsAnAsyncLoad) {
    AssetBundle::SetAsyncFrameBudget(std::chrono::microseconds(0));
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    // The two are Element_3.png and Broken.png; notes.md is not an asset and takes no frame.
    harness.Step();  // Start: the load begins, one asset of two
    EXPECT_EQ(loader->loaded, nullptr);
    harness.Step();  // the second asset; the routine resumes in the same frame
    ASSERT_NE(loader->loaded, nullptr);
    EXPECT_EQ(loader->loaded->Name(), "image");
    // Frame 1 started the load and frame 2 finished it, so a routine resumed one frame late would
    // record 3.
    EXPECT_EQ(loader->loadedFrame, 2);
}

TEST_F(AssetBundleTest, TakingTheBundleOfARunningLoadFinishesIt) {
    AssetBundle::SetAsyncFrameBudget(std::chrono::microseconds(0));
    const auto request = AssetBundle::LoadAsync("image");
    // One of the two assets is loaded here, which leaves work for Bundle to finish.
    harness.Step();
    ASSERT_FALSE(request.IsDone());
    // Bundle loads the rest inside the call, with no frame stepped, so a caller who cannot wait
    // still gets a complete bundle.
    EXPECT_EQ(request.Bundle().LoadAsset<engine::Sprite>("Element_3").Width(), 3);
    EXPECT_TRUE(request.IsDone());
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
}

}  // namespace
