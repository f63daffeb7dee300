#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "engine/testing/Harness.h"

using testing::ElementsAre;

namespace {

struct Record {
    int gold = 0;
};

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void Heard() { journal->push_back(name); }
    void HeardGold(Record& record) {
        journal->push_back(name + ":" + std::to_string(record.gold));
        record.gold += 1;
    }
};

class EventCenterTest : public testing::Test {
protected:
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    EventCenter& bus = EventCenter::GetInstance();
};

TEST_F(EventCenterTest, RaiseRunsListenersInOrderAndUnsubscribedLaterOnesStillRunThisTime) {
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    bus.AddEventListener(SWITCH_CHANGE, engine::Delegate<>::Lambda([&] {
                             a.Heard();
                             bus.RemoveEventListener(SWITCH_CHANGE, engine::Delegate<>(&b, &Listener::Heard));
                         }));
    bus.AddEventListener(SWITCH_CHANGE, {&b, &Listener::Heard});
    bus.EventTrigger(SWITCH_CHANGE);
    bus.EventTrigger(SWITCH_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
}

TEST_F(EventCenterTest, NestedRaiseRunsDepthFirst) {
    int depth = 0;
    bus.AddEventListener(TOPMOST, engine::Delegate<>::Lambda([&] {
                             journal.push_back("outer" + std::to_string(depth));
                             if (depth++ == 0) bus.EventTrigger(TOPMOST);
                         }));
    bus.AddEventListener(TOPMOST, engine::Delegate<>::Lambda([&] { journal.push_back("second"); }));
    bus.EventTrigger(TOPMOST);
    EXPECT_THAT(journal, ElementsAre("outer0", "outer1", "second", "second"));
}

TEST_F(EventCenterTest, PayloadIsTheLiveObjectSharedByLaterListeners) {
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    bus.AddEventListener<Record&>(UPDATE_GAMEDATA, {&a, &Listener::HeardGold});
    bus.AddEventListener<Record&>(UPDATE_GAMEDATA, {&b, &Listener::HeardGold});
    Record model{7};
    bus.EventTrigger<Record&>(UPDATE_GAMEDATA, model);
    EXPECT_THAT(journal, ElementsAre("a:7", "b:8"));
    EXPECT_EQ(model.gold, 9);
}

TEST_F(EventCenterTest, FormIsFixedByTheFirstSubscriptionEvenAfterTheLastListenerLeft) {
    Listener a{&journal, "a"};
    bus.AddEventListener(CO_TIME_CHANGE, {&a, &Listener::Heard});
    bus.RemoveEventListener(CO_TIME_CHANGE, engine::Delegate<>(&a, &Listener::Heard));
    bus.EventTrigger(CO_TIME_CHANGE);
    EXPECT_THAT(journal, ElementsAre());

    EXPECT_THROW(bus.AddEventListener<int>(CO_TIME_CHANGE, engine::Delegate<int>::Lambda([](int) {})), engine::Fault);
    EXPECT_THROW(bus.EventTrigger<int>(CO_TIME_CHANGE, 5), engine::Fault);
    bus.AddEventListener(CO_TIME_CHANGE, {&a, &Listener::Heard});
    bus.EventTrigger(CO_TIME_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a")) << "the mismatched calls left the record as it was";
}

TEST_F(EventCenterTest, EventsWithoutRecordDoNothingAndDuplicatesRunTwice) {
    bus.EventTrigger(LANGUAGE_CHANGE);
    bus.RemoveEventListener(LANGUAGE_CHANGE, engine::Delegate<>::Lambda([] {}));
    Listener a{&journal, "a"};
    bus.AddEventListener(LANGUAGE_CHANGE, {&a, &Listener::Heard});
    bus.AddEventListener(LANGUAGE_CHANGE, {&a, &Listener::Heard});
    bus.EventTrigger(LANGUAGE_CHANGE);
    bus.RemoveEventListener(LANGUAGE_CHANGE, engine::Delegate<>(&a, &Listener::Heard));
    bus.EventTrigger(LANGUAGE_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a", "a", "a"));
}

TEST_F(EventCenterTest, FailingListenerEndsTheRaiseAndReachesTheRaiser) {
    Listener after{&journal, "after"};
    bus.AddEventListener(HP_CHANGE, engine::Delegate<int>::Lambda([](int) { throw engine::Fault("listener failed"); }));
    bus.AddEventListener<int>(HP_CHANGE, engine::Delegate<int>::Lambda([&](int) { after.Heard(); }));
    EXPECT_THROW(bus.EventTrigger<int>(HP_CHANGE, 5), engine::Fault);
    EXPECT_THAT(journal, ElementsAre());
}

}  // namespace
