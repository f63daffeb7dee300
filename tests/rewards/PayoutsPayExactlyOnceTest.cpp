/*
 * Drives the reward screens through two hundred seeded random runs and checks that the balances,
 * in memory and on disk, equal a running total of what the screens promised. A step looks at the
 * top screen and then opens, claims, closes, replays a video close, relaunches, moves the clock or
 * waits. Claim reads the promise off the screen, adds it to the ledger and presses, while the
 * closing list keeps a screen on its way out from being claimed again. Neither the ledger nor the
 * saved game is reset between seeds, so the two must grow in step over the whole test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/main/Engine.h"
#include "rewards/DailyLayer.h"
#include "rewards/GiftBoxBtn.h"
#include "rewards/Item.h"
#include "rewards/PopUpGift.h"
#include "shell/RateUS.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;

/// What the player has been promised so far, added in the order the game pays it.
struct Ledger {
    // Float sums round at each addition, so the same amounts added in another order could end
    // slightly apart from the game's own balance.
    float pp = 0.0f;
    float amz = 0.0f;
    // Goes down as well as up: a shop purchase takes its price from here.
    int gold = 0;
    float pieces = 0.0f;
};

/// The reward screens driven at random: presses, closes, replayed video closes, restarts and clock moves.
/// Videos are watched at once (ad-free mode), so any replay of the stored reward is a duplicate.
class PayoutsPayExactlyOnceTest : public RewardScene {
protected:
    PayoutsPayExactlyOnceTest() { StartRun(); }

    // Runs at construction and after each relaunch. It leaves the ledger alone, because the
    // balances are expected to survive a restart.
    void StartRun() {
        GameManager& game = GameManager::GetInstance();
        game.removeAds = true;
        game.switchState = 1;
        seen.clear();
        closing.clear();
    }

    void Relaunch() {
        // Restart comes first so that StartRun sets its switches on the game manager that the
        // restarted game uses.
        Restart();
        StartRun();
    }

    void Wait(float seconds) {
        harness.Advance(seconds, 0.05f);
        // Age measures screens against this counter, so time that passes without being added here
        // would make a screen look younger than it is.
        elapsed += seconds;
    }

    /// The screen on top, skipping the fly effect and toasts.
    engine::GameObject* Top() {
        const auto& children = layer->Children();
        // The last child lies on top, so the walk runs backwards and the first active match wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            engine::GameObject* child = it->get();
            if (!child->ActiveSelf() || child->name == "GetAnimation" || child->name == "Com_Hint") continue;
            return child;
        }
        return nullptr;
    }

    /// Seconds since the screen was first seen on top; a screen still growing takes no presses.
    double Age(engine::GameObject& screen) {
        // Drops entries whose screen has been destroyed, so the list holds live screens only.
        std::erase_if(seen, [](const auto& entry) { return !entry.first; });
        for (const auto& [object, since] : seen) {
            if (object.Get() == &screen) return elapsed - since;
        }
        // The first sighting starts the count at zero. A screen first seen at 12.0 seconds reaches
        // an age of 1.0, and may be pressed, at 13.0.
        seen.emplace_back(&screen, elapsed);
        return 0.0;
    }
    // A screen that was claimed or closed can stay on top while it goes away. Entries whose object
    // is gone match nothing.
    bool Closing(engine::GameObject& screen) const {
        for (const auto& object : closing) {
            if (object.Get() == &screen) return true;
        }
        return false;
    }

    // Searches depth first below the root and skips an inactive object with its whole subtree, so
    // a hidden button counts as absent and gives null.
    static engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
        const engine::Transform* transform = root.GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i) {
            engine::GameObject* object = transform->GetChild(i)->GetGameObject();
            if (!object->ActiveSelf()) continue;
            if (object->name == name) return object;
            if (engine::GameObject* found = Descendant(*object, name)) return found;
        }
        return nullptr;
    }
    /// Presses where the control is, as a finger would: whatever lies on top there takes it.
    void Press(engine::GameObject& control) {
        const engine::Vector3 at = control.GetTransform()->Position();
        harness.PointerDown({at.x, at.y});
        harness.Step();
        harness.PointerUp({at.x, at.y});
        harness.Step();
        // Press runs two frames of its own, which have to be counted for Age as well.
        elapsed += 2 * engine::testing::Harness::defaultFrame;
    }
    // Accepts null, so callers can pass the result of Descendant straight in.
    static bool Pressable(engine::GameObject* control) {
        const auto* button = control ? control->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }

    void Open(std::mt19937& random) {
        GameManager& game = GameManager::GetInstance();
        const char* screens[] = {"DailyLayer", "QuestLayer", "SpinLayer", "GiftBox",      "SpecialAwards",
                                 "ShopLayer",  "RateUS",     "PopUpGift", "RealGiftLayer"};
        const std::string name = screens[random() % std::size(screens)];
        if (name != "PopUpGift") {
            game.ShowGameObject(name);
            return;
        }
        const char* kinds[] = {"Gold", "Paypal", "Amazon", "iphone"};
        const std::string kind = kinds[random() % std::size(kinds)];
        // Gold gets 2000 to 4999 and the other kinds pass zero, so Claim takes the promised amount
        // from the gift itself and not from this call.
        const float amount = kind == "Gold" ? static_cast<float>(2000 + random() % 3000) : 0.0f;
        game.ShowGameObject<PopUpGift>("PopUpGift", [&](PopUpGift& gift) { gift.Init(kind, amount); });
    }

    /// Presses the screen's claim and notes what it promises.
    void Claim(engine::GameObject& screen, std::mt19937& random) {
        // Each branch works out the promise before pressing, since the press may change the values
        // or take the screen away. A control that is missing or disabled returns early with
        // nothing owed.
        GameDataInfo& record = data();
        const std::string& name = screen.name;
        if (name == "PopUpGift") {
            const auto& gift = *screen.GetComponent<PopUpGift>();
            engine::GameObject* get = Descendant(screen, "Get_Btn");
            if (!get) return;
            if (gift.type == "Paypal") owed.pp += gift.num;
            if (gift.type == "Amazon") owed.amz += gift.num;
            if (gift.type == "Gold") owed.gold += static_cast<int>(gift.num);
            if (gift.type == "iphone") owed.pieces += gift.num;
            Press(*get);
            // Without this entry a later step could claim the same pop-up while it closes and add
            // its amount to the ledger twice.
            closing.emplace_back(&screen);
        } else if (name == "GiftBox") {
            engine::GameObject* card = Descendant(screen, "Button_" + std::to_string(1 + random() % 4));
            if (!Pressable(card)) return;
            const auto& reward = *card->GetComponent<GiftBoxBtn>();
            if (reward.itemType == 2) owed.gold += reward.gold;
            if (reward.itemType == 1) owed.amz += reward.num_f;
            if (reward.itemType == 0) owed.pp += reward.num_f;
            Press(*card);
        } else if (name == "DailyLayer") {
            engine::GameObject* get = Descendant(screen, "Get_Btn");
            if (!Pressable(get)) return;
            // Uses the day index as it stands before the press; at() throws if the index lies
            // outside the reward table.
            owed.pp += static_cast<float>(
                screen.GetComponent<DailyLayer>()->rewards.at(static_cast<std::size_t>(record.dailyIndex)));
            Press(*get);
        } else if (name == "QuestLayer") {
            const engine::Transform* rows = Descendant(screen, "Content")->GetTransform();
            if (rows->ChildCount() == 0) return;
            // Ready rows sit at the top, so if the first row cannot be pressed there is nothing to
            // claim.
            engine::GameObject* row = rows->GetChild(0)->GetGameObject();
            engine::GameObject* claim = Descendant(*row, "Btn");
            if (!Pressable(claim)) return;
            // The test leaves just tasks 0 and 13 open, and the first word of the English hint
            // tells them apart. Another language would break this check.
            const bool levelTask = Descendant(*row, "Hint")->GetComponent<engine::Text>()->text.starts_with("reach");
            const TaskInfo& task = GameModel::GetInstance().TaskDic().At(levelTask ? "13" : "0");
            // Below goal 19 the level task pays its raised reward: a stored 5 at goal 7 pays 7. At
            // goal 19 a stored 17 pays 17.
            const int reward = levelTask && task.target < 19 ? task.reward + 2 : task.reward;
            if (task.rewardType != 0) owed.pp += static_cast<float>(reward);
            if (task.rewardType == 0) owed.gold += reward;
            Press(*claim);
        } else if (name == "ShopLayer") {
            engine::GameObject* goods = Descendant(screen, "Item_" + std::to_string(1 + random() % 8));
            if (!goods || !goods->GetComponent<Item>()) return;
            const Item& item = *goods->GetComponent<Item>();
            // The item is pressed whether or not the gold suffices, so an attempt without enough
            // gold is expected to leave the balances as they were.
            if (record.gold >= item.price) {
                owed.gold -= item.price;
                if (item.type == 0) owed.pp += static_cast<float>(item.num);
                if (item.type == 1) owed.amz += static_cast<float>(item.num);
            }
            Press(*goods);
        } else if (name == "RateUS") {
            engine::GameObject* confirm = Descendant(screen, "Confirm_Btn");
            if (!confirm || Closing(screen)) return;
            Press(*confirm);
            // Back from the store page: the reward is paid as the pop-up goes.
            harness.GetEngine().SetApplicationFocus(false);
            harness.GetEngine().SetApplicationFocus(true);
            owed.pp += RateUS::reward;
            closing.emplace_back(&screen);
        } else {
            // Nothing is added to the ledger for these controls, so pressing one must not move a
            // balance by itself.
            const char* presses[] = {"Spin_Btn", "Get_Btn", "Free_Btn", "Video_Btn", "Redeem"};
            if (engine::GameObject* control = Descendant(screen, presses[random() % std::size(presses)])) {
                Press(*control);
            }
        }
    }

    void Close(engine::GameObject& screen) {
        // The screens name their close control in two ways. If neither is active, the step does
        // nothing and the screen is not marked as closing.
        engine::GameObject* close = Descendant(screen, "Close_Btn");
        if (!close) close = Descendant(screen, "Close");
        if (!close) return;
        Press(*close);
        closing.emplace_back(&screen);
    }

    /// A replayed close pays nothing: the payers run their reward at once, so every record but the video
    /// count is as it was right after it.
    void ReplayChangesNothing(const std::string& screen) {
        GameModel& model = GameModel::GetInstance();
        // These are copies taken before the replay; references would follow the change and compare
        // equal to themselves.
        GameDataInfo before = data();
        const SpinInfo spins = model.spinInfo;
        const auto tasks = model.TaskDic();
        ReplayVideoClose();
        before.videoCount = data().videoCount;
        EXPECT_EQ(data().ppMoney, before.ppMoney) << screen;
        EXPECT_EQ(data().amzMoney, before.amzMoney) << screen;
        EXPECT_EQ(data().dailyIndex, before.dailyIndex) << screen;
        EXPECT_EQ(model.spinInfo.spinNum, spins.spinNum) << screen;
        for (const auto& [key, task] : tasks) EXPECT_EQ(model.TaskDic().At(key), task) << screen << " task " << key;
    }

    /// The balances as the screens show them, and as a relaunch reads them, match what was promised.
    void ExpectPaidAsPromised(const char* when) {
        SCOPED_TRACE(when);
        const GameDataInfo saved = SavedGameData();
        const GameDataInfo& shown = data();
        // Checks both records, so a payout that reached memory but not the disk fails too.
        for (const GameDataInfo* record : {&shown, &saved}) {
            EXPECT_FLOAT_EQ(record->ppMoney, owed.pp);
            EXPECT_FLOAT_EQ(record->amzMoney, owed.amz);
            EXPECT_EQ(record->gold, owed.gold);
            EXPECT_FLOAT_EQ(record->puzzleNum, owed.pieces);
        }
    }

    Ledger owed;
    double elapsed = 0.0;
    std::vector<std::pair<engine::WeakRef<engine::GameObject>, double>> seen;
    std::vector<engine::WeakRef<engine::GameObject>> closing;
};

TEST_F(PayoutsPayExactlyOnceTest, EveryClaimPaysOnceThroughPressesClosesReplaysRestartsAndClockMoves) {
    GameModel& model = GameModel::GetInstance();
    // One gold task and the level task, both ready; the level task renews up to 19.
    for (auto& [key, task] : model.TaskDic()) task.isComplete = key != "0" && key != "13";
    // Score and level lie at or above the goals, so both tasks can be claimed from the first run
    // on.
    data().todayScore = 99999;
    data().maxLv = 19;
    // Saved before the first step, because a relaunch reads the records back from disk.
    model.SaveTaskData();
    model.SaveGameData();
    constexpr int runs = 200;
    constexpr int stepsPerRun = 15;
    for (unsigned seed = 1; seed <= runs; ++seed) {
        // The seed fixes the steps of one run, but the run starts from the state that earlier
        // seeds left behind. To repeat a failure, play the seeds before it too.
        std::mt19937 random(seed);
        std::string log;
        for (int step = 0; step < stepsPerRun && !HasFailure(); ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ":" + log);
            engine::GameObject* top = Top();
            // On a quiet screen 0 to 49 claims, 50 to 64 closes and 65 to 74 replays; with nothing
            // open 0 to 59 opens a screen. On a busy screen all rolls below 75 replay. Then 75 and
            // 76 relaunch, 77 to 81 move the clock and the rest wait.
            const int roll = static_cast<int>(random() % 100);
            // Age is evaluated last, so a screen begins to age only once no payout is flying and
            // it is not closing.
            const bool quiet = top && OpenCount("GetAnimation") == 0 && !Closing(*top) &&
                               Age(*top) >= (top->name == "GiftBox" ? 3.6 : 1.0);
            if (!top && roll < 60) {
                Open(random);
                log += " open";
            } else if (quiet && roll < 50) {
                log += " claim:" + top->name;
                Claim(*top, random);
            } else if (quiet && roll < 65) {
                log += " close:" + top->name;
                Close(*top);
            } else if (roll < 75) {
                log += " replay";
                ReplayChangesNothing(top ? top->name : "nothing open");
            } else if (roll < 77) {
                log += " restart";
                Relaunch();
                // There is no wait before this check, so a reward whose fly effect was cut off by
                // the restart must still be in both records.
                ExpectPaidAsPromised("after a relaunch");
            } else if (roll < 82) {
                const auto hours = static_cast<double>(random() % 30);
                log += " +" + std::to_string(static_cast<int>(hours)) + "h";
                // Moves the clock by 0 to 29 hours, enough to cross into another day, and leaves
                // the elapsed count untouched because no frames run for it.
                harness.AdvanceClock(engine::TimeSpan::FromHours(hours));
            } else {
                const float seconds = 0.1f * static_cast<float>(1 + random() % 25);
                log += " wait";
                Wait(seconds);
            }
        }
        if (HasFailure()) return;
        SCOPED_TRACE("seed " + std::to_string(seed) + ":" + log);
        // Long enough for every fly effect to land and save; a run leaves its screens to the next.
        Wait(5.0f);
        ExpectPaidAsPromised("once the payouts have landed");
    }
}

}  // namespace
