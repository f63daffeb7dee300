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
    void OnDestroy() override;

private:
    /// A watched card not paid yet: its reward, taken when the video paid for it, and the action for its
    /// fly effect.
    struct UnpaidCard {
        std::string name;
        int itemType = 0;
        int gold = 0;
        float dollars = 0.0f;
        std::function<void()> action;
    };

    void ButtonAnimation(const std::string& cardName, int slot);
    void OpenBarUpdate();
    /// The end of a card's turn: pays it unless the box paid it already on closing.
    void PayTurned(const std::string& cardName);
    /// Pays every card still turning; the box is going.
    void PayUnpaid(bool fly);
    /// Moves the card's reward onto its balance. With `fly` the fly effect shows it, saves it and runs the
    /// action; without (the box goes with its scene) the record is saved here.
    void Pay(UnpaidCard card, bool fly);
    void Close();
    /// After the fourth paid pick: the phone-piece pop-up; it needs nothing of the box, which may be gone.
    static void BonusStep(engine::WeakRef<GiftBox> box);

    PopUpLife life;
    std::vector<UnpaidCard> unpaid;
};
