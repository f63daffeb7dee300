#pragma once

#include <string>

#include "cashout/AccountForm.h"
#include "core/BasePanel.h"
#include "core/PopUpLife.h"

/// The pop-up where the player enters the PayPal or Amazon account of a redemption; a good account
/// entered twice is stored and announced with `ACCOUNT_CHANGE`. Bad input only shows its hint.
class AccountLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AccountLayer>(*this); }

    /// `kind` "Paypal" or "Amazon"; the amount in whole dollars.
    void Init(const std::string& kind, int amount);

    std::string type;
    AccountForm form;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
