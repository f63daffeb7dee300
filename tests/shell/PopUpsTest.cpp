/*
 * Opens the shell's pop-ups over the running menu and checks their effect on the records, the
 * sound, the clipboard and the menu behind them. The fixture initialises the model and opens Main
 * with the switch off; Show then opens a template and waits until it has scaled in, since clicks
 * and scale checks expect a finished pop-up. Closing takes time as well, so tests advance 0.4 s
 * before they check that a pop-up has gone. To prove that something was saved, a test restarts the
 * harness and initialises a new GameModel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "core/AudioManager.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "shell/MainScene.h"
#include "tests/shell/GameHarness.h"

namespace {

using quintile::test::GameHarness;

/// The shell's pop-ups from their real templates, opened over the real menu (switch off).
class PopUpsTest : public testing::Test {
protected:
    PopUpsTest() {
        model.Init();
        OpenMenu();
    }

    // Also called in the middle of a test, when a click has replaced the menu by another scene; it
    // sets the switch off again before the scene starts.
    void OpenMenu() {
        GameManager::GetInstance().switchState = 0;
        game.Open("Main");
        game.harness.Step();
    }

    /// Opens the template and lets it scale in.
    void Show(const std::string& name) {
        GameManager::GetInstance().ShowGameObject(name);
        game.harness.Advance(0.6f);
    }

    /// Open pop-ups and shown objects alike: an active object of that name.
    static bool IsShown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

    GameHarness game;
    GameModel& model = GameModel::GetInstance();
};

TEST_F(PopUpsTest, SettingsShowTheButtonsOfTheSceneTheyAreOpenedIn) {
    struct Case {
        const char* scene;
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{"Main", "Main", "Game"}, Case{"Game", "Game", "Main"}}) {
        // The name alone is changed, while the real scene stays Main. That is enough, because the
        // settings choose their buttons by sceneName.
        GameManager::GetInstance().sceneName = c.scene;
        Show("Setting");
        engine::Transform* setting = engine::GameObject::Find("Setting")->GetTransform();
        // The lookup starts at the pop-up, because Main and Game here are names of its own
        // children, and ActiveSelf reads their own flag.
        EXPECT_TRUE(setting->Find(c.shown)->GetGameObject()->ActiveSelf()) << c.scene;
        EXPECT_FALSE(setting->Find(c.hidden)->GetGameObject()->ActiveSelf()) << c.scene;
        EXPECT_EQ(setting->LocalScale().x, 1.0f);
        game.harness.Click(std::string(c.scene) == "Main" ? "Close_Btn_M" : "Close_Btn");
        game.harness.Advance(0.4f);
        EXPECT_FALSE(IsShown("Setting")) << c.scene;
    }
}

TEST_F(PopUpsTest, SoundButtonTurnsTheSoundOffAndOnAndShowsItsState) {
    auto& audio = AudioManager::GetInstance();
    Show("Setting");
    // Finds the image anew on each call, so every check sees the sprite as it is after the latest
    // click.
    const auto icon = [] { return GameHarness::Component<engine::Image>("Switch").sprite->Name(); };
    EXPECT_EQ(icon(), "Icon_Sound_On");
    game.harness.Click("Sound_Btn_M");
    EXPECT_FALSE(audio.SoundSwitch());
    // Sound off both clears the stored switch and pauses playback, so the two flags must change
    // together in each direction.
    EXPECT_TRUE(audio.isPause);
    EXPECT_EQ(icon(), "Icon_Sound_Off");
    game.harness.Click("Sound_Btn_M");
    EXPECT_TRUE(audio.SoundSwitch());
    EXPECT_FALSE(audio.isPause) << "the music goes on where it was paused";
    EXPECT_EQ(icon(), "Icon_Sound_On");
}

TEST_F(PopUpsTest, SettingsGoHomeOrRestartTheBoard) {
    for (const auto& [button, scene] : {std::pair{"Home_Btn", "Main"}, std::pair{"ReStart_Btn", "Game"}}) {
        GameManager::GetInstance().sceneName = "Game";
        Show("Setting");
        game.harness.Click(button);
        EXPECT_EQ(game.ActiveScene(), scene) << button;
        // The click has loaded another scene and taken the pop-up with it, so the next round needs
        // a new menu to open the settings over.
        OpenMenu();
    }
}

TEST_F(PopUpsTest, PlayerCodeIsMadeOnceInItsFormAndKeptOnceStored) {
    Show("Setting");
    const std::string made = model.GameData().userCode;
    // Two letters, then digit, letter, digit, letter, as in AB3C4D; a zero is never accepted as a
    // digit.
    EXPECT_TRUE(std::regex_match(made, std::regex("[A-Z]{2}[1-9][A-Z][1-9][A-Z]"))) << made;
    EXPECT_EQ(GameHarness::Component<engine::Text>("UserCode").text, made);
    // The code was copied into a string above, so it can be compared after the restart has
    // replaced the model.
    game.harness.Restart();
    GameModel::GetInstance().Init();
    EXPECT_EQ(GameModel::GetInstance().GameData().userCode, made) << "saved";
}

TEST_F(PopUpsTest, AStoredPlayerCodeIsShownUnchanged) {
    model.GameData().userCode = "QW3E7R";
    Show("Setting");
    EXPECT_EQ(GameHarness::Component<engine::Text>("UserCode").text, "QW3E7R");
}

TEST_F(PopUpsTest, RateUsPaysOneHundredDollarsOnceWhenThePlayerComesBackAfterConfirming) {
    model.GameData().ppMoney = 5.0f;
    Show("RateUS");
    EXPECT_EQ(GameHarness::Component<engine::Text>("qian").text, "$100");
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(IsShown("On_" + std::to_string(star))) << star;
    // Choosing a star lights it and those before it: Star_2 leaves On_1 and On_2 active and hides
    // On_3 to On_5.
    game.harness.Click("Star_2");
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(IsShown("On_" + std::to_string(star)), star <= 2) << star;

    game.harness.Click("Confirm_Btn");
    // The second click and the second return of focus below both try to earn the reward again. The
    // balance must end at 5 + 100 = 105; another payment would give 205.
    game.harness.Click("Confirm_Btn");
    EXPECT_TRUE(IsShown("RateUS")) << "the pop-up stays open for the return";
    auto& engine = engine::Engine::Current();
    // Payment waits for the player to leave the application and come back, so confirming alone
    // leaves the pop-up open.
    engine.SetApplicationFocus(false);
    engine.SetApplicationFocus(true);
    engine.SetApplicationFocus(true);
    game.harness.Advance(0.4f);
    EXPECT_FALSE(IsShown("RateUS"));
    EXPECT_FLOAT_EQ(model.GameData().ppMoney, 105.0f);
    EXPECT_TRUE(IsShown("GetAnimation")) << "the reward flies to the PayPal button";
    // Leaves time for the flight to end and for the menu's label to roll up to the new balance,
    // which the model already held before.
    game.harness.Advance(5.0f);
    EXPECT_FALSE(IsShown("GetAnimation"));
    EXPECT_EQ(GameHarness::Component<engine::Text>("Paypal_Num").text, "$105.00") << "rolled by the menu";
}

TEST_F(PopUpsTest, RateUsClosedOrRegainingFocusWithoutConfirmingPaysNothing) {
    Show("RateUS");
    // Focus returns without a confirmation first, which must neither close the pop-up nor pay.
    engine::Engine::Current().SetApplicationFocus(true);
    game.harness.Advance(0.4f);
    EXPECT_TRUE(IsShown("RateUS"));
    game.harness.Click("Close_Btn");
    game.harness.Advance(0.4f);
    EXPECT_FALSE(IsShown("RateUS"));
    EXPECT_FLOAT_EQ(model.GameData().ppMoney, 0.0f);
}

TEST_F(PopUpsTest, ContactCopiesTheAddressAndCloses) {
    Show("ContactUs");
    // Emptied first, so text left over from earlier cannot satisfy the comparison after the click.
    engine::Clipboard::SetText("");
    game.harness.Click("Copy_Btn");
    EXPECT_EQ(engine::Clipboard::GetText(), GameHarness::Component<engine::Text>("Email").text);
    // Without this an empty label and an empty clipboard would count as a successful copy.
    EXPECT_FALSE(engine::Clipboard::GetText().empty());
    game.harness.Click("Close_Btn");
    game.harness.Advance(0.4f);
    EXPECT_FALSE(IsShown("ContactUs"));
}

TEST_F(PopUpsTest, DeveloperPanelChangesBalancesAndAdFreeMode) {
    Show("CheatingDevice");
    for (const char* button : {"AddGold", "AddPaypal", "AddAmz", "RemoveAds", "PTY"}) game.harness.Click(button);
    // The sums equal one click's worth because the fixture starts from empty balances and each
    // button is clicked once.
    EXPECT_EQ(model.GameData().gold, 100000);
    EXPECT_FLOAT_EQ(model.GameData().ppMoney, 100.0f);
    EXPECT_FLOAT_EQ(model.GameData().amzMoney, 100.0f);
    EXPECT_TRUE(GameManager::GetInstance().removeAds);
    EXPECT_EQ(GameHarness::Component<engine::Text>("Gold_Num").text, "100000") << "each save shows at once";
    game.harness.Restart();
    GameModel::GetInstance().Init();
    EXPECT_EQ(GameModel::GetInstance().GameData().gold, 100000) << "saved";
}

TEST_F(PopUpsTest, DeveloperSwitchGoesFromLaunchStateToOffThenOnAndTheMenuFollows) {
    // The fixture opened the menu with 0, so the launch state is set by hand to let the first
    // click go from -1 to 0 and the second from 0 to 1.
    GameManager::GetInstance().switchState = -1;
    // A confirmed activity with hours left opens no pop-up of its own when the switch comes on, so
    // nothing covers the panel or the menu.
    model.specialData.endTime = StoredTime::Write(game.harness.Now().AddHours(5));
    model.specialData.isConfirm = true;
    struct Step {
        int switchState;
        bool cashOutShown;
    };
    // The steps build on each other: the second starts from the state that the first left, so
    // their order matters.
    for (const Step& step : {Step{0, false}, Step{1, true}}) {
        Show("CheatingDevice");
        game.harness.Click("IsOpen");
        EXPECT_EQ(GameManager::GetInstance().switchState, step.switchState);
        game.harness.Advance(0.4f);
        EXPECT_FALSE(IsShown("CheatingDevice"));
        EXPECT_EQ(IsShown("CO_Btn"), step.cashOutShown) << step.switchState;
    }
    EXPECT_THAT(game.Faults(), testing::IsEmpty());
}

TEST_F(PopUpsTest, DeveloperLanguageButtonReloadsTheMenuInThatEntry) {
    // Kept to show that the button changes the language entry and the money symbol but leaves the
    // culture as it was.
    const std::string culture = LanguageManager::GetInstance().culture.Name();
    Show("CheatingDevice");
    game.harness.Click("YN");
    EXPECT_EQ(game.ActiveScene(), "Main");
    EXPECT_FALSE(IsShown("CheatingDevice")) << "the menu was built again";
    const auto& language = LanguageManager::GetInstance();
    EXPECT_EQ(language.languageIndex, 1);
    EXPECT_EQ(language.moneySymbol, "Rp");
    EXPECT_EQ(language.culture.Name(), culture);
}

}  // namespace
