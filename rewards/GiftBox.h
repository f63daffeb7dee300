#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

/// The gift box: four cards shown face up, turned, gathered and dealt into shuffled slots; each pick
/// costs a video, turns its card and pays it with the fly effect. While the reward switch is on, every
/// fourth paid pick since the app started also brings a phone-piece pop-up.
class GiftBox : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GiftBox>(*this); }
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto*& slot : pos_arr) map.Remap(slot);
    }

    /// The reward action of a pick's video.
    void VideoOnComplete();

    std::vector<engine::GameObject*> pos_arr;
    std::string btnName;
    int oldGold = 0;
    float oldMoney = 0.0f;
    std::function<void()> callBack;
    int openNum = 0;
    bool isClicked = false;

protected:
    void Awake() override;
    void Start() override;
    void AddEventListener() override;
    void OnClick(const std::string& name) override;

private:
    void ButtonAnimation(const std::string& cardName, int slot);
    void OpenBarUpdate();
    void Pay(const std::string& cardName);
    void Close();
    /// After the fourth paid pick: the phone-piece pop-up; it needs nothing of the box, which may be gone.
    static void BonusStep(engine::WeakRef<GiftBox> box);

    PopUpLife life;
};
