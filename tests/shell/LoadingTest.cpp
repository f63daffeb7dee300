/*
 * Runs the loading scene frame by frame through a GameHarness and checks the percentages shown,
 * the scene that opens next, the stay events logged and the records stored. Launch removes the
 * SDK's client listener, so the switch changes when a test reports it or when the wait runs out.
 * The test of the stored day and the one of the later launch restart the game in between, then
 * repeat the scene set-up and fetch GameModel again, because both belong to one run of the game.
 */
#include "shell/Loading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "sdk/KestroSDK.h"
#include "sdk/SDKTool.h"
#include "tests/shell/GameHarness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingTest : public testing::Test {
protected:
    LoadingTest() { StandInForNextScenes(); }

    void StandInForNextScenes() {
        game.StandIn("Game");
        game.StandIn("Main");
    }

    /// Opens the loading scene with a plugin that never reports the switch by itself.
    void Launch() {
        game.Open("Loading");
        KestroNS::KestroSDK::GetInstance().SetClientListener(nullptr);
    }

    // Drops the last character before parsing, so "37%" gives 37; an empty label or one without
    // digits would make std::stoi throw.
    static int Shown() {
        const std::string& text = quintile::test::GameHarness::Component<engine::Text>("Progess").text;
        return std::stoi(text.substr(0, text.size() - 1));
    }

    /// Frames of `dt` until the scene changes, noting every percentage the bar shows (read late in each
    /// frame, so the last one before the switch counts too).
    std::vector<int> RunToNextScene(float dt, const std::function<void()>& everyFrame = {}) {
        // Holds distinct consecutive readings: a value that stays for several frames is noted
        // once, while a bar that fell back would show up as a smaller number after a larger one.
        std::vector<int> shown;
        const engine::ScopedFrameHook hook(engine::FramePhase::Render, [&shown] {
            // The label goes away with the loading scene, so a frame that has already switched
            // must not try to read it.
            if (!engine::GameObject::Find("Progess")) return;
            const int now = Shown();
            // The template's own "0%" shows until the first frame.
            if (now != 0 && (shown.empty() || shown.back() != now)) shown.push_back(now);
        });
        // The cap ends the loop if the scene never changes: 2000 frames are about 33 s at 1/60 s
        // and 200 s at 0.1 s.
        for (int frame = 0; frame < 2000 && game.ActiveScene() == "Loading"; ++frame) {
            if (everyFrame) everyFrame();
            game.harness.Step(dt);
        }
        return shown;
    }

    std::vector<std::string> StayEvents() const { return game.LinesWith("Loading value: Stay_"); }

    quintile::test::GameHarness game;
    // Bound once, after the harness above it is built; it does not follow a restart, so tests that
    // restart call GetInstance again.
    GameModel& model = GameModel::GetInstance();
};

TEST_F(LoadingTest, FirstLaunchClimbsTheBarWaitsForTheSwitchAndOpensTheBoardWithMusic) {
    Launch();
    float waited = 0.0f;
    const std::vector<int> shown = RunToNextScene(1.0f / 60.0f, [&] {
        const Loading* loading = engine::GameObject::Find("Loading")->GetComponent<Loading>();
        // Before the wait begins there is nothing to time, and once the switch is on the report
        // must not be sent again on later frames.
        if (loading->waitTime == 0.0f || GameManager::GetInstance().switchState == 1) return;
        waited = loading->waitTime;
        // The report goes out on the first frame that finds at least one second of waiting, so at
        // 1/60 s a frame the last noted wait overshoots 1.0 by about one frame, well inside the
        // 0.05 allowed below.
        if (waited >= 1.0f) SDKTool::ClientListener().onStuffTurnChanged(true);
    });

    // Forty single steps, one reading of 90 or 91 and the final 100 make 42 the smallest possible
    // count.
    ASSERT_GE(shown.size(), 42u);
    for (int step = 1; step <= 40; ++step) EXPECT_EQ(shown[static_cast<std::size_t>(step - 1)], step);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << testing::PrintToString(shown);
    // The last entry is the closing 100, so the one before it is where the bar stood while it
    // waited for the report.
    const int beforeDone = shown[shown.size() - 2];
    EXPECT_TRUE(beforeDone == 90 || beforeDone == 91) << beforeDone;
    EXPECT_EQ(shown.back(), 100);
    EXPECT_NEAR(waited, 1.0f, 0.05f);

    EXPECT_EQ(game.ActiveScene(), "Game");
    ASSERT_TRUE(AudioManager::GetInstance().bgMusic);
    const engine::AudioClip* music = AudioManager::GetInstance().bgMusic->clip;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Name(), "bg");
    EXPECT_THAT(StayEvents(), ElementsAre("LogEventStatus name: Loading value: Stay_0.5s_US"));
    EXPECT_TRUE(model.umEvent.loading) << "leaving the screen ends the stay events for good";
    EXPECT_THAT(game.Faults(), IsEmpty());
}

TEST_F(LoadingTest, WithoutAReportTheNextSceneOpensAfterExactlyFiveSecondsWithTheSwitchOff) {
    Launch();
    constexpr float frame = 0.125f;  // exact in binary, so 40 frames are exactly 5 s
    const Loading* loading = engine::GameObject::Find("Loading")->GetComponent<Loading>();
    while (loading->waitTime == 0.0f) game.harness.Step(frame);
    EXPECT_EQ(loading->waitTime, frame);
    // One frame has been counted already; 38 more make 39 × 0.125 = 4.875 s, the last frame before
    // the limit. The next step brings exactly 5 s and must both open the scene and turn the state
    // from -1 to 0.
    for (int i = 0; i < 38; ++i) game.harness.Step(frame);
    EXPECT_EQ(game.ActiveScene(), "Loading");
    EXPECT_EQ(GameManager::GetInstance().switchState, -1);

    game.harness.Step(frame);
    EXPECT_EQ(game.ActiveScene(), "Game");
    EXPECT_EQ(GameManager::GetInstance().switchState, 0);
}

TEST_F(LoadingTest, ANewDayOfTheMonthResetsTodaysScoreOnceAndSavesIt) {
    GameModel::GetInstance().Init();
    const int today = engine::DateTime::Now().Day();
    struct Case {
        const char* what;
        int lastDay;
        int scoreAfter;
    };
    // The formula never yields today: 15 gives 16, 28 wraps to 1 and 31 gives 4, so the case holds
    // on whatever day the test runs.
    const Case cases[] = {
        {"a new day", today % 28 + 1, 0},
        {"the same day", today, 250},
    };
    for (const Case& c : cases) {
        GameModel& records = GameModel::GetInstance();  // a restart makes a new one
        records.GameData().lastDay = c.lastDay;
        records.GameData().todayScore = 250;
        records.SaveGameData();
        game.Restart();
        StandInForNextScenes();
        Launch();
        EXPECT_EQ(GameModel::GetInstance().GameData().todayScore, c.scoreAfter) << c.what;
        // The second restart discards the records in memory, so the checks after it read what the
        // launch itself had saved.
        game.Restart();
        GameModel::GetInstance().Init();
        EXPECT_EQ(GameModel::GetInstance().GameData().todayScore, c.scoreAfter) << c.what << ", saved";
        EXPECT_EQ(GameModel::GetInstance().GameData().lastDay, today) << c.what;
    }
}

TEST_F(LoadingTest, ALaterLaunchAfterAGameOpensTheMenuWithoutStayEvents) {
    Launch();
    RunToNextScene(0.1f);
    // Shows that a first launch does log stay events; without this the empty list at the end could
    // pass for the wrong reason.
    ASSERT_THAT(StayEvents(), testing::Not(IsEmpty()));
    GameModel::GetInstance().GameData().isFirstGame = false;
    GameModel::GetInstance().SaveGameData();

    game.Restart();
    StandInForNextScenes();
    Launch();
    RunToNextScene(0.1f);
    EXPECT_EQ(game.ActiveScene(), "Main");
    EXPECT_THAT(StayEvents(), IsEmpty());
}

}  // namespace
