/*
 * Averages the frame rate over a time window and writes it to a label, driven by an update
 * listener that is registered only while the component is enabled.
 */
#include "shell/Fps.h"

#include "core/MonoManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

// Clone copies the pointer as it is, so the copy would go on writing to the original's label
// without this.
void Fps::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
}

void Fps::Awake() {
    timeLeft = updateInterval;
}

void Fps::OnEnable() {
    MonoManager::GetInstance().AddUpdateListener({this, &Fps::MyUpdate});
}

void Fps::OnDisable() {
    MonoManager::GetInstance().RemoveUpdateListener({this, &Fps::MyUpdate});
}

void Fps::MyUpdate() {
    // Real frame time, so a paused game reads 0 rather than never refreshing.
    const float frameTime = engine::Time::UnscaledDeltaTime();
    if (frameTime <= 0.0f) return;
    timeLeft -= frameTime;
    // Rates are averaged, not times: at time scale 1, frames of 0.01 s and 0.03 s add 100 and
    // 33.33, which average to 66.67.
    accum += engine::Time::TimeScale() / frameTime;
    frames += 1.0f;
    if (timeLeft > 0.0f) return;
    if (!text) throw engine::MissingReferenceFault("Fps on '" + Name() + "' has no text label");
    text->text = "FPS:" + engine::NumberFormat::Fixed(accum / frames, 2);
    timeLeft = updateInterval;
    accum = 0.0f;
    frames = 0.0f;
}
