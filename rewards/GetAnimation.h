#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

namespace engine {
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

/// The fly effect after a payout: every direct child is an icon that appears, shakes and jumps onto the
/// matching balance button. The first landing rolls that button's counter from the payer's start value
/// and saves the main record; the last one closes the effect and runs the action.
///
/// The payer raises the balance in memory before opening the effect. An effect that goes before its
/// first landing (the scene is left, the app closes) saves the record as it goes, so a payout is never
/// lost.
class GetAnimation : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GetAnimation>(*this); }

    /// `start` is the counter before the payout in display units; the float form always rolls decimals.
    void Init(const std::string& kind, float start, std::function<void()> action);
    /// The whole-number form: gold, and cash at a rate above 100, roll whole numbers.
    void Init(const std::string& kind, int start, std::function<void()> action);

    int flyNum = 0;
    std::vector<const engine::Sprite*> ppIcons;
    std::vector<const engine::Sprite*> amzIcons;
    const engine::Sprite* gridIcon = nullptr;
    std::string type;
    std::function<void()> callBack;
    bool isUpdate = false;
    float floatNum = 0.0f;

protected:
    void OnDestroy() override;

private:
    void Launch(const std::string& kind, float start, bool wholeStart, std::function<void()> action);
    void MoveAnimation(engine::GameObject& icon, float delay);
    void Land(engine::GameObject& icon);
    /// The button the icons fly to and the name of its counter label.
    engine::RectTransform& Target(std::string& counterName) const;
    void RollCounter();
    /// Rolls `label` from the start value to `end`; `whole` picks the whole-number form.
    void Roll(engine::Text& label, float end, bool plain, bool whole) const;

    PopUpLife life;
    float startValue = 0.0f;
    bool wholeStart = false;
    bool launched = false;
};
