#pragma once

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

/// The contact pop-up: every button but close copies the address shown in "Email" to the clipboard.
class ContactUs : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ContactUs>(*this); }

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
