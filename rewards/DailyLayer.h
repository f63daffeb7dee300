#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"

/// The seven-day sign-in: one PayPal cell a calendar day, claimed after a video. After the seventh
/// claim the next day starts a new week at the first cell.
class DailyLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DailyLayer>(*this); }

    int today = 0;
    engine::GameObject* days = nullptr;
    std::vector<int> rewards{10, 40, 80, 120, 140, 180, 200};
    float oldNum = 0.0f;

protected:
    void Awake() override;
    void OnClick(const std::string& name) override;

private:
    void Init();
    /// Whether the day the pop-up opened on is a later calendar day than the last claim's.
    bool ClaimOpen() const;
    void OnComplete();
    engine::GameObject& CellPart(int cell, std::string_view part) const;
    int CellCount() const;

    PopUpLife life;
    engine::DateTime openedOn;
};
