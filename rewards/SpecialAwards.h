#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "model/SpecialAwardsData.h"

/// The two chests: the free one rests 10 minutes after each opening, the video one opens 10 times and
/// then rests an hour. Each opening hands out a PayPal gift (69 in 100) or an Amazon one through the
/// reward pop-up. The rests are stored, so they run on while the app is closed.
class SpecialAwards : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SpecialAwards>(*this); }

    /// The kind of a chest's gift: "Paypal" when a draw from 0 to 99 exceeds 30, else "Amazon".
    static std::string DrawKind();
    void UpateAwardsData(SpecialAwardsData& data);

    engine::DateTime freeDate;
    engine::DateTime videoDate;
    engine::TimeSpan freeLeft;
    engine::TimeSpan videoLeft;
    bool canFree = true;
    bool canVideo = true;
    std::string freeTitle;
    std::string videoTitle;

protected:
    void Awake() override;
    void Start() override;
    void AddEventListener() override;
    void MyFixedUpdate() override;
    void OnClick(const std::string& name) override;

private:
    void SetLabel(std::string_view name, const std::string& text);
    std::string FreeReady() const;
    std::string VideoReady() const;
    void OpenGift();

    PopUpLife life;
};
