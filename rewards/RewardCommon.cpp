#include "rewards/RewardCommon.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Fault.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

namespace RewardCommon {

std::string Countdown(engine::TimeSpan span) {
    const auto part = [](int value) { return engine::NumberFormat::Padded(std::max(value, 0), 2); };
    if (span <= engine::TimeSpan()) return "00:00:00";
    return part(span.Hours()) + ":" + part(span.Minutes()) + ":" + part(span.Seconds());
}

void SendStatus(const std::string& name, const std::string& value) {
    SDKTool::GetInstance().UMEvent(name, value + LanguageManager::GetInstance().countryTag);
}

engine::Transform& PlaceForSlideIn(engine::Transform& panel) {
    if (panel.ChildCount() == 0) throw engine::Fault("'" + panel.GetGameObject()->name + "' has no slide-out marker");
    // The screen's width in the units of the panel's parent, so it starts just off the screen.
    const auto* parent = dynamic_cast<const engine::RectTransform*>(panel.Parent());
    const float width = parent && parent->GetRect().width > 0.0f ? parent->GetRect().width
                                                                 : static_cast<float>(engine::Screen::Width());
    engine::Transform& endPos = *panel.GetChild(0);
    panel.SetLocalPosition({-width, 0.0f, 0.0f});
    endPos.SetLocalPosition({width, 0.0f, 0.0f});
    return endPos;
}

void SlideIn(engine::Transform& panel) {
    engine::Tween::Move(&panel, panel.Parent()->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

}  // namespace RewardCommon
