/*
 * Pins down the delivery rules of the EventCenter bus: order, changes made during a raise,
 * nesting, payloads, argument forms and failures. Raises are synchronous, so each test subscribes
 * listeners, raises, and compares the shared journal with the expected order at once, without
 * stepping a frame. Most tests use an event of their own, because an event keeps the argument form
 * of its first subscription.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "tests/support/JournalListener.h"

using testing::ElementsAre;

namespace {

struct Record {
    int gold = 0;
};

using quintile::test::JournalListener;

class EventCenterTest : public quintile::test::JournalTest {
protected:
    /// Writes "<name>:<gold>" and adds one gold, so later listeners see the change.
    engine::Delegate<Record&> HeardGold(std::string name) {
        // The name is captured by value because the delegate outlives this call. The journal is
        // reached through the fixture, which must outlive the subscription.
        return engine::Delegate<Record&>::Lambda([this, name](Record& record) {
            journal.push_back(name + ":" + std::to_string(record.gold));
            record.gold += 1;
        });
    }

    EventCenter& bus = EventCenter::GetInstance();
};

TEST_F(EventCenterTest, RaiseRunsListenersInOrderAndUnsubscribedLaterOnesStillRunThisTime) {
    JournalListener a{&journal, "a"};
    JournalListener b{&journal, "b"};
    // The first raise goes through the listeners present when it began, so b is still heard after
    // a removes it. The second raise finds only a, which gives "a", "b", "a".
    bus.AddEventListener(SWITCH_CHANGE, engine::Delegate<>::Lambda([&] {
                             a.Heard();
                             // This delegate is a new object, yet it removes the one added below:
                             // delegates match by target object and method.
                             bus.RemoveEventListener(SWITCH_CHANGE, engine::Delegate<>(&b, &JournalListener::Heard));
                         }));
    bus.AddEventListener(SWITCH_CHANGE, {&b, &JournalListener::Heard});
    bus.EventTrigger(SWITCH_CHANGE);
    bus.EventTrigger(SWITCH_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
}

TEST_F(EventCenterTest, NestedRaiseRunsDepthFirst) {
    int depth = 0;
    bus.AddEventListener(TOPMOST, engine::Delegate<>::Lambda([&] {
                             journal.push_back("outer" + std::to_string(depth));
                             // Only the call that sees depth 0 raises again, which stops the
                             // recursion. The order is outer0, then the whole inner raise (outer1,
                             // second), and only then the outer raise's own second.
                             if (depth++ == 0) bus.EventTrigger(TOPMOST);
                         }));
    bus.AddEventListener(TOPMOST, engine::Delegate<>::Lambda([&] { journal.push_back("second"); }));
    bus.EventTrigger(TOPMOST);
    EXPECT_THAT(journal, ElementsAre("outer0", "outer1", "second", "second"));
}

TEST_F(EventCenterTest, PayloadIsTheLiveObjectSharedByLaterListeners) {
    bus.AddEventListener<Record&>(UPDATE_GAMEDATA, HeardGold("a"));
    bus.AddEventListener<Record&>(UPDATE_GAMEDATA, HeardGold("b"));
    // The payload travels by reference: a writes 7 and makes it 8, b writes 8 and makes it 9, and
    // the caller's own object ends at 9.
    Record model{7};
    bus.EventTrigger<Record&>(UPDATE_GAMEDATA, model);
    EXPECT_THAT(journal, ElementsAre("a:7", "b:8"));
    EXPECT_EQ(model.gold, 9);
}

TEST_F(EventCenterTest, FormIsFixedByTheFirstSubscriptionEvenAfterTheLastListenerLeft) {
    JournalListener a{&journal, "a"};
    bus.AddEventListener(CO_TIME_CHANGE, {&a, &JournalListener::Heard});
    bus.RemoveEventListener(CO_TIME_CHANGE, engine::Delegate<>(&a, &JournalListener::Heard));
    bus.EventTrigger(CO_TIME_CHANGE);
    EXPECT_THAT(journal, ElementsAre());

    // The event was first subscribed without arguments, and that form outlives its last listener.
    // Subscribing or raising with an int therefore throws, while the form without arguments goes
    // on working.
    EXPECT_THROW(bus.AddEventListener<int>(CO_TIME_CHANGE, engine::Delegate<int>::Lambda([](int) {})), engine::Fault);
    EXPECT_THROW(bus.EventTrigger<int>(CO_TIME_CHANGE, 5), engine::Fault);
    bus.AddEventListener(CO_TIME_CHANGE, {&a, &JournalListener::Heard});
    bus.EventTrigger(CO_TIME_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a")) << "the mismatched calls left the record as it was";
}

TEST_F(EventCenterTest, EventsWithoutRecordDoNothingAndDuplicatesRunTwice) {
    // Raising or unsubscribing an event that nobody has subscribed to is allowed and has no
    // effect.
    bus.EventTrigger(LANGUAGE_CHANGE);
    bus.RemoveEventListener(LANGUAGE_CHANGE, engine::Delegate<>::Lambda([] {}));
    JournalListener a{&journal, "a"};
    bus.AddEventListener(LANGUAGE_CHANGE, {&a, &JournalListener::Heard});
    bus.AddEventListener(LANGUAGE_CHANGE, {&a, &JournalListener::Heard});
    bus.EventTrigger(LANGUAGE_CHANGE);
    // One removal takes out one of the two equal entries, so the journal holds two calls from the
    // first raise and one from the second.
    bus.RemoveEventListener(LANGUAGE_CHANGE, engine::Delegate<>(&a, &JournalListener::Heard));
    bus.EventTrigger(LANGUAGE_CHANGE);
    EXPECT_THAT(journal, ElementsAre("a", "a", "a"));
}

TEST_F(EventCenterTest, FailingListenerEndsTheRaiseAndReachesTheRaiser) {
    JournalListener after{&journal, "after"};
    bus.AddEventListener(HP_CHANGE, engine::Delegate<int>::Lambda([](int) { throw engine::Fault("listener failed"); }));
    bus.AddEventListener<int>(HP_CHANGE, engine::Delegate<int>::Lambda([&](int) { after.Heard(); }));
    // The fault passes through EventTrigger to whoever raised the event, and listeners further
    // down the list are skipped.
    EXPECT_THROW(bus.EventTrigger<int>(HP_CHANGE, 5), engine::Fault);
    EXPECT_THAT(journal, ElementsAre());
}

}  // namespace
