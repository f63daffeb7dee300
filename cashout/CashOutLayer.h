#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "model/OrderInfo.h"

/// The special activity's cash-out confirm: debits the target from the PayPal balance once, moves the
/// activity to step 5, starts the special order in review and closes together with the activity pop-up.
class CashOutLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CashOutLayer>(*this); }

    void Init();
    void AccountChange();

    OrderInfo info;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick(const std::string& name) override;
    void AddEventListener() override;

private:
    void OpenAccountForm() const;
    void Confirm();

    PopUpLife life;
    bool confirmed = false;
};
