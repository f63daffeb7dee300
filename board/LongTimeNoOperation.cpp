/*
 * Alternates between two states held in `isCheck`. While it is true, `MyUpdate` measures the time
 * since `lasterTime`; once the hint is raised it turns false, and the next touch hides the hint
 * and re-arms through `OpenCheck`. With `touchDevice` and `IsEditorOpen` both false the watch
 * stays off and raises neither event.
 */
#include "board/LongTimeNoOperation.h"

#include <cmath>

#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"

namespace {

// The desktop has no touch screen; its pointer is the mouse.
constexpr bool touchDevice = false;

}  // namespace

float LongTimeNoOperation::Now() {
    return static_cast<float>(engine::Time::SinceStart());
}

void LongTimeNoOperation::Start() {
    lasterTime = Now();
    MonoManager::GetInstance().AddUpdateListener({this, &LongTimeNoOperation::MyUpdate});
    OpenCheck();
    EventCenter::GetInstance().AddEventListener(UPDATE_LASTER_TIME, {this, &LongTimeNoOperation::UpdateLasterTime});
}

void LongTimeNoOperation::OnDestroy() {
    MonoManager::GetInstance().RemoveUpdateListener({this, &LongTimeNoOperation::MyUpdate});
    EventCenter::GetInstance().RemoveEventListeners(*this);
}

void LongTimeNoOperation::OpenCheck() {
    lasterTime = Now();
    isCheck = touchDevice || IsEditorOpen;
}

void LongTimeNoOperation::UpdateLasterTime() {
    // While the hint is showing, a board move does not re-arm the watch; that takes a touch.
    if (isCheck) lasterTime = Now();
}

bool LongTimeNoOperation::TouchPresent() const {
    const engine::EventSystem& input = engine::EventSystem::Current();
    if (touchDevice) return input.TouchCount() > 0;
    return IsEditorOpen && input.PrimaryButtonDown();
}

void LongTimeNoOperation::MyUpdate() {
    if (isCheck) {
        nowTime = Now();
        if (TouchPresent()) lasterTime = nowTime;
        offsetTime = std::abs(nowTime - lasterTime);
        // With the default of 6 s and a last touch at 20 s, the first update past 26 s raises the
        // hint. Clearing `isCheck` first keeps it to one event per idle spell.
        if (offsetTime > maxTimeOffset) {
            isCheck = false;
            EventCenter::GetInstance().EventTrigger(SHOW_GUIDE);
        }
        return;
    }
    if (TouchPresent()) {
        EventCenter::GetInstance().EventTrigger(HIDE_GUIDE);
        OpenCheck();
    }
}
