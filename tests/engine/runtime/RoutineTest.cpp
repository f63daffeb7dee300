/*
 * Exercises coroutines and delayed calls that belong to a behaviour. A routine runs to its first
 * wait inside StartCoroutine, and after that the harness resumes it as frames are stepped or time
 * is advanced. The tests count resumes or read a journal to find the exact frame in which a
 * routine goes on or stops. Its lifetime is tied to the owner: deactivating or destroying the
 * object ends its routines and pending calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/testing/Harness.h"
#include "tests/support/Probe.h"

using engine::GameObject;
using engine::Routine;
using testing::ElementsAre;

namespace {

// Adds nothing to Behaviour but the Clone it needs, so the tests have an owner to start routines
// on.
class Host : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Host>(*this); }
};

// The journal is taken by reference and kept across the wait, so it must outlive the routine.
Routine WaitSeconds(std::vector<std::string>& journal, float seconds) {
    journal.push_back("begin");
    co_await engine::WaitForSeconds(seconds);
    journal.push_back("after seconds");
}

// Has no end of its own and must be stopped from outside. It counts before waiting, so the total
// is one for the start plus one for each resume.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame();
    }
}

// Waits first so that the exception comes out of a resume during a frame, not out of
// StartCoroutine.
Routine FailAfterOneFrame(std::vector<std::string>& journal) {
    co_await engine::NextFrame();
    journal.push_back("failing");
    throw engine::Fault("routine failed");
}

class RoutineTest : public testing::Test {
protected:
    // Member order matters. The journal comes before the harness and so outlives it along with
    // routines that refer to it, and the harness must exist before the host object is created.
    std::vector<std::string> journal;
    engine::testing::Harness harness;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesAfterScaledSeconds) {
    host->StartCoroutine(WaitSeconds(journal, 1.0f));
    EXPECT_THAT(journal, ElementsAre("begin"));
    // The time adds up to 0.9, short of the 1.0 asked for; the next advance brings it to 1.05.
    harness.Advance(0.9f);
    EXPECT_THAT(journal, ElementsAre("begin"));
    harness.Advance(0.15f);
    EXPECT_THAT(journal, ElementsAre("begin", "after seconds"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    int frames = 0;
    host->StartCoroutine(CountFrames(frames));
    EXPECT_EQ(frames, 1);
    for (int i = 0; i < 3; ++i) harness.Step();
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, StopsByHandleAndWithItsOwner) {
    int stopped = 0;
    const engine::RoutineId handle = host->StartCoroutine(CountFrames(stopped));
    host->StopCoroutine(handle);
    // The count stays at the 1 from the start, as the routine was stopped before a frame could
    // resume it.
    harness.Step();
    EXPECT_EQ(stopped, 1);
    host->StopCoroutine(handle);  // a handle stays safe after its routine ended

    int deactivated = 0;
    host->StartCoroutine(CountFrames(deactivated));
    host->GetGameObject()->SetActive(false);
    // Reactivating must not bring the routine back, so the count is still 1 after the step.
    host->GetGameObject()->SetActive(true);
    harness.Step();
    EXPECT_EQ(deactivated, 1) << "deactivating the owner stops its routines";

    int destroyed = 0;
    host->StartCoroutine(CountFrames(destroyed));
    harness.Step();
    // The count is 2 by now. Destruction does not take hold at once: the next step still resumes
    // the routine, making 3, and the one after does not.
    engine::Object::Destroy(host->GetGameObject());
    harness.Step();
    harness.Step();
    EXPECT_EQ(destroyed, 3) << "the last resume happens in the frame the owner is destroyed";
}

TEST_F(RoutineTest, ARoutineStartedOnAnInactiveObjectIsALoggedFaultAndNeverRuns) {
    std::vector<std::string> errors;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    GameObject* parent = GameObject::Create("Popup");
    // Two ways of being inactive: Hidden is switched off itself, while Inner stays on under a
    // parent that is switched off.
    auto* hidden = GameObject::Create("Hidden", parent->GetTransform())->AddComponent<Host>();
    hidden->GetGameObject()->SetActive(false);
    auto* underHiddenParent = GameObject::Create("Inner", parent->GetTransform())->AddComponent<Host>();
    parent->SetActive(false);
    int frames = 0;
    // Calling CountFrames merely creates the routine; its body starts within StartCoroutine. A
    // refused start returns an id that tests false and leaves the count at 0, even once both
    // objects are active again.
    EXPECT_FALSE(hidden->StartCoroutine(CountFrames(frames)));
    EXPECT_FALSE(underHiddenParent->StartCoroutine(CountFrames(frames)));
    parent->SetActive(true);
    hidden->GetGameObject()->SetActive(true);
    harness.Step();
    EXPECT_EQ(frames, 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Hidden"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, ThrowingRoutineEndsAndIsLoggedWhileOthersGoOn) {
    std::vector<std::string> logged;
    engine::Debug::AddLogHook(
        [&](const std::string& message, const std::string&, engine::LogType) { logged.push_back(message); });
    int frames = 0;
    host->StartCoroutine(FailAfterOneFrame(journal));
    // Started after the failing routine, so it shows that the exception does not cut short the
    // rest of the frame: 1 at the start plus 2 steps makes 3.
    host->StartCoroutine(CountFrames(frames));
    harness.Step();
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("failing"));
    EXPECT_THAT(logged, ElementsAre("routine failed"));
    EXPECT_EQ(frames, 3);
}

TEST_F(RoutineTest, DelayedCallsFireOnceAndDieWithTheirOwner) {
    int fired = 0;
    host->Invoke(
        "Ring", [&] { ++fired; }, 0.5f);
    EXPECT_TRUE(host->IsInvoking("Ring"));
    // 0.45 falls short of the 0.5 delay and 0.55 passes it. The name is released once the call has
    // fired.
    harness.Advance(0.45f);
    EXPECT_EQ(fired, 0);
    harness.Advance(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->IsInvoking("Ring"));

    host->Invoke(
        "Cancelled", [&] { ++fired; }, 0.1f);
    host->CancelInvoke("Cancelled");
    // Left pending on purpose, so that destroying the owner is what prevents it. The advance of
    // 0.5 is well past both delays of 0.1, and the count must stay at 1.
    host->Invoke(
        "Orphan", [&] { ++fired; }, 0.1f);
    engine::Object::Destroy(host->GetGameObject());
    harness.Advance(0.5f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
