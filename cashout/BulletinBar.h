#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/tween/Tween.h"

/// The withdrawal ticker strip: while the remote switch is on when it is enabled, a made-up withdrawal
/// line crosses it every 13 to 17 s. The redeem panel moves it between the bottom and the top edge.
class BulletinBar : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BulletinBar>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void PosChange();

    float time = 0.0f;
    /// The line template: an object with an empty text label.
    engine::GameObject* msg = nullptr;
    engine::GameObject* endPos = nullptr;
    engine::GameObject* startPos = nullptr;
    std::string maskedAccount;
    bool isTop = false;
    std::vector<engine::WeakRef<engine::GameObject>> msgList;
    std::vector<engine::Tween> tweenList;
    engine::Vector2 pos{0.0f, 0.0f};
    int index = 0;
    int delay = 5;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sizes and places the strip for the screen's shape.
    void FitScreen();
    /// Puts the start and end marks of a crossing line just past the strip's ends.
    void PlaceLineEnds();
    void MyFixedUpdate();
    /// Empties the line's label and parks it in the pool "Msg".
    static void Park(engine::GameObject& line);
    std::string LineText(int amount, int minutes) const;

    bool running = false;
};
