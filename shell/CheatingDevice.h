#pragma once

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

/// The hidden developer panel of the menu: balances, gold and videos, the remote switch, ad-free mode,
/// a one-day time shift and the language entry.
class CheatingDevice : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CheatingDevice>(*this); }

protected:
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
