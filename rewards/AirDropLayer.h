#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "engine/object/Math.h"
#include "engine/tween/Sequence.h"

/// The airdrop: a gift that swings down the board along a zig-zag of waypoints; tapping it opens the
/// gift box. It goes when tapped or when its flight ends, and the board then plans the next one. Its
/// full-screen "Mask" lets touches through to the board.
class AirDropLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AirDropLayer>(*this); }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(pos); }

    /// Where the waypoints go for a gift starting at (`startX`, `giftY`), from their template positions:
    /// down and away from the start side in steps of 200 across and 200 down, then 150 back and 50 down;
    /// a step that would leave ±540 is taken from the waypoint's own template position instead.
    static std::vector<engine::Vector2> PlaceWaypoints(float startX, float giftY,
                                                       const std::vector<engine::Vector2>& templatePositions);

    float startX = 0.0f;
    engine::GameObject* pos = nullptr;
    float swing = -0.5f;
    float time = 0.0f;
    engine::Sequence sequence;

protected:
    void Awake() override;
    void Start() override;
    void MyUpdate() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    void GiftAnimation();

    engine::WeakRef<engine::Transform> giftTrans;
    bool tapped = false;
};
