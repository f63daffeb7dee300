#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "engine/object/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

/// One board tile: shows its level's picture, the high-level overlay and the gift tag, turns a swipe into
/// `EXCHANGE_MOVE`, walks its merge path and applies level changes with their side effects. The board
/// (`GameScene`) owns the cells; a tile keeps its own state between uses through the pool "Element" and
/// stays subscribed while parked.
class Element : public BasePanel, public engine::DragHandler {
public:
    static constexpr int noList = -100;
    static constexpr int maxLevel = 19;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Element>(*this); }

    engine::Image* image = nullptr;
    int lv = 0;
    std::string spriteName;
    engine::Vector3 startPos{0.0f};
    bool isDrag = false;
    int x = 0;
    int y = 0;
    std::string direction;
    bool giftTag = false;
    /// The merge path: the slots from the start cell outward to this tile's predecessor.
    std::vector<engine::Transform*> target_List;
    bool removeEndMove = false;
    int moveIndex = 0;
    bool find = false;
    bool lvUp = false;
    /// The slot to drop to in the next refill drop; empty when none.
    engine::Transform* moveTarget = nullptr;
    int listIndex = noList;
    int propsID = 0;
    engine::Sequence shakeSequence;
    /// Tag sprites of tools 1, 2 and 3 (template field).
    std::vector<const engine::Sprite*> propsTag;
    bool guideFind = false;

    /// Applies level `level` (`set`), or one level up (a gift tag then becomes a pending gift).
    void LVChange(int level, bool set);
    /// The state of a tile object fresh from its template.
    void InitData();
    /// Shows or hides the gift tag with the flag.
    void SetGiftTag(bool tagged);
    /// One hop of the merge travel.
    void ElementMove();
    /// The picture of a level, from bundle "image".
    static const engine::Sprite& LevelSprite(int level);
    /// Whether tool `tool` may be applied to this tile.
    bool IsEligibleFor(int tool) const;

    void OnBeginDrag(const engine::PointerEventData& pointer) override;
    void OnDrag(const engine::PointerEventData& pointer) override;

protected:
    void AddEventListener() override;
    void Awake() override;
    void OnClick(const std::string& name) override;

private:
    void RemoveEndMove();
    void LVUP();
    void InitListIndex() { listIndex = noList; }
    void UseProps(int tool);
    void UsePropsEnd();
    void ArriveAtMergeCell();
    void ApplyTool();
    void ShowOverlay();
    void SendLevelAnalytics();
    engine::GameObject* GiftTagObject() const;
    engine::GameObject* PropsTagObject() const;

    /// The overlay's own picture from the template, shown for levels 7 to 12.
    const engine::Sprite* overlaySprite = nullptr;
};
