#pragma once

#include <string>

#include "core/BasePanel.h"

/// The pooled toast: glides to its "Pos" marker in 1 s, stays, then parks itself in the pool.
class Com_Hint : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Com_Hint>(*this); }

    /// Takes a toast from the pool "Com_Hint" (under `GameManager.uiLayer`) and starts it.
    static void Show(const std::string& text, float stayTime);

    void Init(const std::string& text, float stayTime);
};
