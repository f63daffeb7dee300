/*
 * Runs one tile's part in the game: a drag past the threshold picks a direction and hands the tile
 * on by event, a merge walks it along target_List, and a tool changes its level or takes it off
 * the board. The steps are joined through EventCenter, with GameManager's isOperating as the lock
 * that keeps further swipes out meanwhile. Tiles go back to the pool instead of being destroyed,
 * so the merge flags are cleared as they are used up. LVChange keeps level, picture, overlay, gift
 * tag and the highest level reached in step.
 */
#include "board/Element.h"

#include "board/GameScene.h"
#include "board/PPFly.h"
#include "board/PendingGift.h"
#include "core/AssetBundleMgr.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/PoolManager.h"
#include "engine/assets/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

namespace {

// In the pointer's own units and exclusive: a move of exactly 30 is not yet a swipe.
constexpr float swipeThreshold = 30.0f;
constexpr float hopSeconds = 0.1f;
constexpr int overlayFromLevel = 7;
constexpr int highOverlayFromLevel = 13;

const engine::Sprite& ImageSprite(const std::string& name) {
    return AssetBundleMgr::GetInstance().GetObject<engine::Sprite>("image", name);
}

}  // namespace

void Element::Awake() {
    BasePanel::Awake();
    image = GetGameObject()->GetComponent<engine::Image>();
    if (engine::Transform* overlay = GetTransform()->GetChild(0)) {
        if (auto* overlayImage = overlay->GetGameObject()->GetComponent<engine::Image>()) {
            // Kept because ShowOverlay may replace the picture with "Bot_Y"; a tile that tool 1
            // takes from level 13 to 12 needs the template's own one back.
            overlaySprite = overlayImage->sprite;
        }
    }
    InitData();
    GiftTagObject()->SetActive(false);
    PropsTagObject()->SetActive(false);
}

// Resets fields only: the level, the pictures and the tag objects stay as they are, which is why
// Awake hides both tags itself.
void Element::InitData() {
    target_List.clear();
    removeEndMove = false;
    isDrag = false;
    giftTag = false;
    find = false;
    lvUp = false;
    guideFind = false;
    direction.clear();
    moveTarget = nullptr;
    moveIndex = 0;
    listIndex = noList;
    propsID = 0;
}

// These events reach all subscribed tiles, so RemoveEndMove and LVUP first check whether the event
// concerns this one.
void Element::AddEventListener() {
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener(REMOVE_END_MOVE, {this, &Element::RemoveEndMove});
    bus.AddEventListener(EventType::LVUP, {this, &Element::LVUP});
    bus.AddEventListener(INIT_LIST_INDEX, {this, &Element::InitListIndex});
    bus.AddEventListener<int>(USE_PROPS, {this, &Element::UseProps});
    bus.AddEventListener(USE_PROPS_END, {this, &Element::UsePropsEnd});
}

engine::GameObject* Element::GiftTagObject() const {
    return RequireControl<engine::Image>("GiftTag").GetGameObject();
}

engine::GameObject* Element::PropsTagObject() const {
    return RequireControl<engine::Image>("UsePropsTag").GetGameObject();
}

void Element::SetGiftTag(bool tagged) {
    giftTag = tagged;
    GiftTagObject()->SetActive(tagged);
}

void Element::OnBeginDrag(const engine::PointerEventData& pointer) {
    GameManager& manager = GameManager::GetInstance();
    if (manager.isOperating) return;
    AudioManager::GetInstance().Click();
    startPos = {pointer.position.x, pointer.position.y, 0.0f};
    isDrag = true;
    GameModel& model = GameModel::GetInstance();
    // Counts the first drag begun, even one that never becomes a swipe. The saved flag keeps it
    // from being reported again.
    if (!model.umEvent.firstMove) {
        SDKTool::GetInstance().UMEvent("FirstMove", "FirstMove" + LanguageManager::GetInstance().countryTag);
        model.umEvent.firstMove = true;
        model.SaveUMEvent();
    }
}

void Element::OnDrag(const engine::PointerEventData& pointer) {
    GameManager& manager = GameManager::GetInstance();
    if (manager.isOperating || !isDrag) return;
    // Sideways movement wins: with dx 40 and dy 90 the direction is "Right", since dy is looked at
    // only while dx stays within the threshold.
    const float dx = pointer.position.x - startPos.x;
    if (dx > swipeThreshold) {
        direction = "Right";
    } else if (dx < -swipeThreshold) {
        direction = "Left";
    } else {
        const float dy = pointer.position.y - startPos.y;
        if (dy > swipeThreshold) {
            direction = "Up";
        } else if (dy < -swipeThreshold) {
            direction = "Down";
        }
    }
    if (direction.empty()) return;
    // Both are set before the event goes out, so later drag calls of the same gesture return
    // early, even once the lock is released.
    manager.isOperating = true;
    isDrag = false;
    EventCenter::GetInstance().EventTrigger<Element*>(EXCHANGE_MOVE, this);
}

void Element::LVChange(int level, bool set) {
    if (set) {
        lv = level;
    } else {
        lv += 1;
        // The old tag is turned in before the record check below, so a tagged tile that sets a new
        // record yields one gift and carries the next.
        if (giftTag) {
            SetGiftTag(false);
            MarkPendingGift("Chip");
        }
    }
    ShowOverlay();
    // The overlay was chosen before this cap, which makes no difference: 20 and 19 both show the
    // high one.
    if (lv > maxLevel) lv = maxLevel;
    GameDataInfo& data = GameModel::GetInstance().GameData();
    // With maxLv 8, a tile reaching 9 stores 9 first, so listeners to the event read the new
    // value, and then gets a gift tag.
    if (lv > data.maxLv) {
        data.maxLv = lv;
        EventCenter::GetInstance().EventTrigger(MAX_LV_CHANGE);
        giftTag = true;
        SendLevelAnalytics();
    }
    if (giftTag && !GiftTagObject()->ActiveSelf()) GiftTagObject()->SetActive(true);
    spriteName = "Element_" + std::to_string(lv);
    image->sprite = &ImageSprite(spriteName);
}

const engine::Sprite& Element::LevelSprite(int level) {
    return ImageSprite("Element_" + std::to_string(level));
}

void Element::ShowOverlay() {
    engine::Transform* overlay = GetTransform()->GetChild(0);
    if (!overlay) throw engine::MissingReferenceFault("the tile has no overlay child");
    engine::GameObject* object = overlay->GetGameObject();
    if (lv < overlayFromLevel) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    auto* overlayImage = object->GetComponent<engine::Image>();
    if (!overlayImage) throw engine::MissingReferenceFault("the tile's overlay has no image");
    overlayImage->sprite = lv >= highOverlayFromLevel ? &ImageSprite("Bot_Y") : overlaySprite;
}

void Element::SendLevelAnalytics() {
    UMEvent& flags = GameModel::GetInstance().umEvent;
    bool* flag = nullptr;
    switch (lv) {
        case 7:
            flag = &flags.lv7;
            break;
        case 9:
            flag = &flags.lv9;
            break;
        case 11:
            flag = &flags.lv11;
            break;
        case 13:
            flag = &flags.lv13;
            break;
        case 15:
            flag = &flags.lv15;
            break;
        case 18:
            flag = &flags.lv18;
            break;
        default:
            return;
    }
    // The flag is saved before the event is sent, so each of these levels is reported once; other
    // levels returned above.
    if (*flag) return;
    *flag = true;
    GameModel::GetInstance().SaveUMEvent();
    SDKTool::GetInstance().UMEvent("ChipLevel", "LV_" + std::to_string(lv) + LanguageManager::GetInstance().countryTag);
}

void Element::LVUP() {
    // Only the tile held as curElement rises, and its new level is in place before the follow-up
    // event.
    if (GameManager::GetInstance().curElement.Get() != GetTransform()) return;
    LVChange(0, false);
    EventCenter::GetInstance().EventTrigger(REMOVE_END_CREATE);
}

void Element::RemoveEndMove() {
    if (!removeEndMove) return;
    if (target_List.empty()) {
        removeEndMove = false;
        return;
    }
    // The path is stored from the start cell outward, so it is walked from the back: three slots
    // are visited as 2, 1, 0, taking 0.3 s in all.
    moveIndex = static_cast<int>(target_List.size()) - 1;
    ElementMove();
}

// Each hop starts the next from its completion callback. target_List must therefore stay
// unchanged, and moveIndex within it, until the walk ends.
void Element::ElementMove() {
    engine::Transform* hop = target_List[static_cast<std::size_t>(moveIndex)];
    engine::Tween::Move(GetTransform(), hop->Position(), hopSeconds).OnComplete([this] {
        --moveIndex;
        if (moveIndex >= 0) {
            ElementMove();
        } else {
            ArriveAtMergeCell();
        }
    });
}

void Element::ArriveAtMergeCell() {
    removeEndMove = false;
    target_List.clear();
    GameManager& manager = GameManager::GetInstance();
    if (manager.switchState == 1 && engine::Random::Range(0, 10) <= 2) {
        // A coin that cannot fly is logged; the merge goes on without it.
        const engine::Vector3 from = GetTransform()->Position();
        // The position is captured by value, so the callback needs nothing from the tile, which is
        // parked just below.
        engine::RunGuarded("Element", "cash drop", [from] {
            PoolManager::GetInstance().GetObj<PPFly>("PPFly", [from](PPFly& drop) { drop.Init(from); });
        });
    }
    PoolManager::GetInstance().PushObj("Element", GetGameObject(), 0.0f);
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    // Parking does not clear lv, so it can still be read here: a level 4 tile adds 40 to both
    // scores.
    data.score += lv * 10;
    data.todayScore += lv * 10;
    data.blockNum += 1;
    model.SaveTaskData();
    model.SaveGameData();
    if (giftTag) {
        SetGiftTag(false);
        MarkPendingGift("Chip");
    }
    // Comes last, so this tile's score and gift are settled before the remaining tile changes
    // level.
    if (lvUp) {
        lvUp = false;
        EventCenter::GetInstance().EventTrigger(EventType::LVUP);
    }
}

// Tool 1 needs a level to take away, so level 1 is refused. Tool 2 needs room below the record:
// with maxLv 9, level 8 passes and 9 does not.
bool Element::IsEligibleFor(int tool) const {
    switch (tool) {
        case 1:
            return lv >= 2;
        case 2:
            return lv <= GameModel::GetInstance().GameData().maxLv - 1;
        case 3:
            return true;
        default:
            return false;
    }
}

void Element::UseProps(int tool) {
    GameManager::GetInstance().isOperating = true;
    // Set even on tiles the tool cannot be used on, so that OnClick ignores a tap on them instead
    // of treating it as an ordinary one.
    propsID = tool;
    if (!IsEligibleFor(tool)) return;
    static const char* const tagTexts[] = {"-1", "+2", ""};
    // Only tools 1 to 3 get past the check above, so the index is 0 to 2 and fits tagTexts;
    // propsTag is filled from data and has its own bounds check.
    const auto index = static_cast<std::size_t>(tool - 1);
    auto* tag = GetControl<engine::Image>("UsePropsTag");
    if (index < propsTag.size()) tag->sprite = propsTag[index];
    if (auto* tagText = GetControl<engine::Text>("TagID")) tagText->text = tagTexts[index];
    PropsTagObject()->SetActive(true);
    engine::Transform* self = GetTransform();
    // Loops without end, 0.24 s a round, until UsePropsEnd kills it.
    shakeSequence = engine::Sequence::Create()
                        .Append(engine::Tween::LocalRotate(self, {0.0f, 0.0f, 3.0f}, 0.08f))
                        .Append(engine::Tween::LocalRotate(self, {0.0f, 0.0f, 0.0f}, 0.08f))
                        .Append(engine::Tween::LocalRotate(self, {0.0f, 0.0f, -3.0f}, 0.08f))
                        .SetLoops(-1);
}

void Element::OnClick(const std::string& /*name*/) {
    if (propsID == 0) {
        AudioManager::GetInstance().Click();
        return;
    }
    if (!IsEligibleFor(propsID)) return;
    ApplyTool();
}

void Element::ApplyTool() {
    // Copied because USE_PROPS_END resets propsID to 0 before the analytics call below needs the
    // number.
    const int tool = propsID;
    GameModel& model = GameModel::GetInstance();
    model.ItemDic().At(std::to_string(tool)).num -= 1;
    model.SaveItemData();
    auto& bus = EventCenter::GetInstance();
    if (tool == 3) {
        AudioManager::GetInstance().PlaySound("block");
        PoolManager::GetInstance().PushObj("Element", GetGameObject(), 0.0f);
        model.GameData().score += lv * 10;
        model.SaveGameData();
        bus.EventTrigger<Element*>(REMOVE_SINGLE, this);
        bus.EventTrigger(REMOVE_END_CREATE);
    } else {
        AudioManager::GetInstance().PlaySound("upDown");
        int level = tool == 1 ? lv - 1 : lv + 2;
        const int maxLv = model.GameData().maxLv;
        // With maxLv 9, a level 8 tile would reach 10 and is held at 9, so this tool never sets a
        // new record or earns a gift tag.
        if (tool == 2 && level > maxLv) {
            level = maxLv;
            model.SaveTaskData();
        }
        LVChange(level, true);
        bus.EventTrigger(FIND_REMOVE);
    }
    // Sent after the board events above, so that UsePropsEnd asks IsChainRunning once they have
    // been raised.
    bus.EventTrigger(USE_PROPS_END);
    SDKTool::GetInstance().UMEvent("Tools",
                                   "Tools_" + std::to_string(tool) + LanguageManager::GetInstance().countryTag);
}

void Element::UsePropsEnd() {
    if (shakeSequence.IsActive()) {
        shakeSequence.Kill();
        shakeSequence = {};
        // Killing the loop can leave the tile tilted by up to 3 degrees, so its rotation is reset.
        GetTransform()->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
    }
    EventCenter::GetInstance().EventTrigger<int>(PROP_USE_STATUS_CHANGE, propsID);
    PropsTagObject()->SetActive(false);
    // A tool that started a merge or a refill leaves the lock to that chain, which releases it at its end.
    GameScene* board = GameManager::GetInstance().gameScene.Get();
    GameManager::GetInstance().isOperating = board && board->IsChainRunning();
    // Cleared only after the status event above has passed the tool number on; zero makes taps
    // ordinary again.
    propsID = 0;
}
