#pragma once

#include "core/BasePanel.h"
#include "engine/object/Math.h"

/// A cash drop: a coin that flies from a merged tile to the PayPal counter (or at times to the cash-out
/// button) and adds a small amount to the PayPal balance when it lands. Pooled under "PPFly".
class PPFly : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PPFly>(*this); }

    /// Places the coin at the world position `start` and flies it.
    void Init(engine::Vector3 start);

    engine::Vector3 endPos{0.0f};

private:
    void Land();
};
