/*
 * Sends pointer input through the harness to buttons and drag handlers and checks who receives it.
 * Clicks are counted through int pointers that the listeners hold, drags are journalled by a
 * recording behaviour, and the pointer state is sampled by a behaviour from its Update. The
 * counters and journals are declared before the harness so that they outlive it. Further tests
 * cover a listener that throws, one that destroys its own button, and harness calls with unknown
 * names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using engine::Vector2;
using quintile::test::MakeBox;
using quintile::test::MakeCanvas;

namespace {

// Builds a 200 by 200 box with an image and a button whose first listener counts clicks. The
// listener holds the raw pointer, so the counter must stay alive as long as the button can be
// clicked. Listeners added by a test later run after the counting one.
GameObject* MakeButton(std::string name, GameObject* parent, Vector2 at, int* clicks) {
    GameObject* object = MakeBox(std::move(name), parent, at, {200, 200});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
    return object;
}

/// "A" at (0, 0)-(200, 200) and "B" at (500, 0)-(700, 200) on one canvas; nothing at (900, 900).
void MakeTwoButtons(int* aClicks, int* bClicks) {
    GameObject* canvas = MakeCanvas();
    MakeButton("A", canvas, {0, 0}, aClicks);
    MakeButton("B", canvas, {500, 0}, bClicks);
}

/// Records the drag events of its object.
class DragRecorder : public engine::Behaviour, public engine::DragHandler {
public:
    // Keeps the positions by value at the moment of the event, so a test can compare them after
    // the drag has ended.
    struct Entry {
        std::string kind;
        Vector2 position;
        Vector2 pressPosition;
    };

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragRecorder>(*this); }
    void OnBeginDrag(const engine::PointerEventData& pointer) override { Record("begin", pointer); }
    void OnDrag(const engine::PointerEventData& pointer) override { Record("drag", pointer); }
    void OnEndDrag(const engine::PointerEventData& pointer) override { Record("end", pointer); }

    // Must be set before the first drag event, as Record writes through it without a check.
    std::vector<Entry>* journal = nullptr;

private:
    void Record(const char* kind, const engine::PointerEventData& pointer) {
        journal->push_back({kind, pointer.position, pointer.pressPosition});
    }
};

TEST(EventSystemTest, AClickStopsAtTheTopmostRaycastTarget) {
    // "Under" spans (100, 100)-(300, 300); each cover overlaps its centre.
    struct Case {
        const char* cover;
        std::function<void(GameObject* canvas, int* coverClicks)> build;
        int underClicks;
        int coverClicks;
    };
    // Button covers span (150, 150)-(350, 350) and the full-screen images span the canvas, so all
    // of them contain the clicked point (200, 200). A cover that is the topmost target takes the
    // click even when it does nothing with it: the transparent image and the disabled button both
    // leave the two counters at 0.
    const Case cases[] = {
        {"a later sibling button",
         [](GameObject* canvas, int* clicks) {
             MakeButton("Cover", canvas, {150, 150}, clicks);
         },
         0, 1},
        {"a fully transparent image",
         [](GameObject* canvas, int*) {
             MakeBox("Cover", canvas, {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->color =
                 engine::Color::Clear();
         },
         0, 0},
        {"an image that is no raycast target",
         [](GameObject* canvas, int*) {
             MakeBox("Cover", canvas, {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->raycastTarget = false;
         },
         1, 0},
        {"a button that is not interactable",
         [](GameObject* canvas, int* clicks) {
             MakeButton("Cover", canvas, {150, 150}, clicks)->GetComponent<engine::Button>()->interactable = false;
         },
         0, 0},
        {"a button on a later root canvas",
         [](GameObject*, int* clicks) {
             MakeButton("Cover", MakeCanvas("Later"), {150, 150}, clicks);
         },
         0, 1},
        {"an earlier sibling button",
         [](GameObject* canvas, int* clicks) {
             // Added last but moved to the front of the sibling order, the cover now lies beneath
             // "Under", which therefore gets the click.
             MakeButton("Cover", canvas, {150, 150}, clicks)->GetTransform()->SetAsFirstSibling();
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        int underClicks = 0;
        int coverClicks = 0;
        engine::testing::Harness harness;
        GameObject* canvas = MakeCanvas();
        MakeButton("Under", canvas, {100, 100}, &underClicks);
        c.build(canvas, &coverClicks);
        // Clicks by name but goes through the pointer, so whatever covers the object can take the
        // click from it.
        harness.Click("Under");
        EXPECT_EQ(underClicks, c.underClicks);
        EXPECT_EQ(coverClicks, c.coverClicks);
    }
}

TEST(EventSystemTest, AClickNeedsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* name;
        Vector2 press;
        Vector2 release;
        int aClicks;
    };
    // The first case moves by (50, -50), about 71 pixels, and still clicks, because both points
    // lie on A and A has no drag handler. In the third, A is pressed and B released, and neither
    // may count.
    const Case cases[] = {
        {"released where it was pressed", {100, 100}, {150, 50}, 1},
        {"released off any button", {100, 100}, {900, 900}, 0},
        {"released on another button", {100, 100}, {600, 100}, 0},
        {"pressed off any button", {900, 900}, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int aClicks = 0;
        int bClicks = 0;
        engine::testing::Harness harness;
        MakeTwoButtons(&aClicks, &bClicks);
        harness.PointerDown(c.press);
        // Lets the press be handled in a frame of its own before the pointer moves and is
        // released.
        harness.Step();
        harness.PointerMove(c.release);
        harness.PointerUp(c.release);
        harness.Step();
        EXPECT_EQ(aClicks, c.aClicks);
        EXPECT_EQ(bClicks, 0);
    }
}

TEST(EventSystemTest, ADragReportsScreenPositionsAndTheTilesClickSurvivesIt) {
    // The tile at (400, 400)-(600, 600) is button and drag handler at once, as the board's tiles are.
    struct Case {
        Vector2 by;
        int steps;
        int firstDragStep;  // 0: no drag
    };
    // A drag begins at the first step that is at least 10 pixels from the press. For {60, 0} in 20
    // steps a step is 3 pixels, so step 3 stands at 9 and step 4 at 12, which makes 4 the first
    // drag step.
    const Case cases[] = {
        {{31, 100}, 10, 1},                   // the first step already moves 10.5 pixels
        {{31, 100}, 1, 1},  {{0, 40}, 4, 1},  // exactly 10 pixels is enough
        {{60, 0}, 20, 4},   {{6, 6}, 3, 0},   // 8.5 pixels in all: no drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.by.x) + "," + std::to_string(c.by.y) + " in " + std::to_string(c.steps));
        std::vector<DragRecorder::Entry> journal;
        int clicks = 0;
        engine::testing::Harness harness;
        GameObject* tile = MakeButton("Element_2_3", MakeCanvas(), {400, 400}, &clicks);
        tile->AddComponent<DragRecorder>()->journal = &journal;

        harness.Drag("Element_2_3", c.by.x, c.by.y, c.steps);
        // The release is still over the tile, so the click counts with or without a drag. For {31,
        // 100} the pointer ends at (531, 600), right on the tile's upper edge.
        EXPECT_EQ(clicks, 1);
        if (c.firstDragStep == 0) {
            EXPECT_TRUE(journal.empty());
            continue;
        }
        const Vector2 start{500, 500};
        const Vector2 end = start + c.by;
        // One begin, one drag for each step from the first drag step on, and one end. For {60, 0}
        // that is 1 + 17 + 1 = 19, which equals 20 - 4 + 3.
        ASSERT_EQ(journal.size(), static_cast<std::size_t>(c.steps - c.firstDragStep + 3));
        EXPECT_EQ(journal.front().kind, "begin");
        EXPECT_EQ(journal.front().pressPosition, start);
        // Where the pointer stands at the first drag step: for {60, 0} it is 500 + 60 * 4 / 20 =
        // 512. The begin event reports this point and not the press, which stays in pressPosition.
        const Vector2 begun = start + c.by * (static_cast<float>(c.firstDragStep) / static_cast<float>(c.steps));
        EXPECT_NEAR(journal.front().position.x, begun.x, 1e-3f);
        EXPECT_NEAR(journal.front().position.y, begun.y, 1e-3f);
        EXPECT_EQ(journal[1].kind, "drag");
        EXPECT_EQ(journal[1].position, journal.front().position) << "the first move follows the begin at once";
        // The entry before the closing "end", so the last move. Its position must already be the
        // end point.
        const auto& last = journal[journal.size() - 2];
        EXPECT_EQ(last.kind, "drag");
        EXPECT_EQ(last.position, end);
        EXPECT_EQ(last.position - last.pressPosition, c.by) << "what a swipe measures from its press";
        EXPECT_EQ(journal.back().kind, "end");
        EXPECT_EQ(journal.back().position, end);
    }
}

/// Reads the pointer state the way the idle watch does, from `Update`.
class PointerWatch : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PointerWatch>(*this); }
    // Receives one pair for each Update: the touch count and whether the button went down. It has
    // to be set before the next Step, since Update does not check it.
    std::vector<std::pair<int, bool>>* frames = nullptr;

protected:
    void Update() override {
        const auto& events = engine::EventSystem::Current();
        frames->emplace_back(events.TouchCount(), events.PrimaryButtonDown());
    }
};

TEST(EventSystemTest, TouchCountAndButtonDownFollowOnePointer) {
    std::vector<std::pair<int, bool>> frames;
    int aClicks = 0;
    int bClicks = 0;
    engine::testing::Harness harness;
    MakeTwoButtons(&aClicks, &bClicks);
    GameObject::Create("Watch")->AddComponent<PointerWatch>()->frames = &frames;
    harness.Step();
    // Drops the samples taken before the pointer goes down, so that the list starts with the
    // press.
    frames.clear();

    harness.PointerDown({100, 100});
    harness.PointerDown({600, 100});  // a second pointer: ignored
    harness.Step();
    harness.Step();
    harness.PointerUp({100, 100});
    harness.Step();
    // The touch count holds at 1 while the pointer is down, but the button reads as down just in
    // the frame of the press. In the frame of the release both are back to zero and false.
    const std::vector<std::pair<int, bool>> expected{{1, true}, {1, false}, {0, false}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
}

TEST(EventSystemTest, AFaultInAClickListenerIsLoggedAndInputGoesOn) {
    std::vector<std::string> exceptions;
    int clicks = 0;
    engine::testing::Harness harness;
    // Keeps the exceptions alone, so other log messages cannot upset the comparison below.
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) exceptions.push_back(message);
    });
    GameObject* canvas = MakeCanvas();
    // MakeButton has already added the counting listener, so the throwing one runs second and this
    // click is still counted.
    MakeButton("Broken", canvas, {0, 0}, &clicks)->GetComponent<engine::Button>()->onClick.AddListener([] {
        throw engine::Fault("listener failed");
    });
    GameObject* doomed = MakeButton("Doomed", canvas, {500, 0}, &clicks);
    // Destroys the object whose button is running this very listener, so the click has to survive
    // the loss of its own sender. The pointer is captured by value, as the listener outlives no
    // local it would need.
    doomed->GetComponent<engine::Button>()->onClick.AddListener([doomed] { engine::Object::DestroyImmediate(doomed); });
    MakeButton("Fine", canvas, {0, 500}, &clicks);

    harness.Click("Broken");
    harness.Click("Doomed");
    harness.Click("Fine");
    EXPECT_EQ(exceptions, std::vector<std::string>{"listener failed"});
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_EQ(clicks, 3) << "the listener before the failing one ran, and so did the later clicks";
}

TEST(EventSystemTest, HarnessNamesThatMatchNoObjectAreFaults) {
    engine::testing::Harness harness;
    MakeCanvas();
    // A misspelt name thus breaks a test instead of passing for a click that had no effect.
    EXPECT_THROW(harness.Click("Missing"), engine::Fault);
    EXPECT_THROW(harness.Type("Missing", "x"), engine::Fault);
}

}  // namespace
