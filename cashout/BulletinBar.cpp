#include "cashout/BulletinBar.h"

#include <algorithm>

#include "cashout/CashoutText.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "core/PoolManager.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

namespace {

engine::Text* LabelOf(engine::GameObject& line) {
    return line.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void BulletinBar::RemapReferences(const engine::CloneMap& map) {
    map.Remap(msg);
    map.Remap(endPos);
    map.Remap(startPos);
}

void BulletinBar::Awake() {
    delay = 5;
    if (engine::RectTransform* rect = GetGameObject()->GetRectTransform()) pos = rect->anchoredPosition;
}

void BulletinBar::Start() {
    MonoManager::GetInstance().FitNowAndOnResize(*this, [this] { FitScreen(); });
}

void BulletinBar::FitScreen() {
    MonoManager::GetInstance().ScreenAdaptation(*GetTransform(), false);
    engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    if (!rect) return;
    const float ratio = GameManager::GetInstance().screenRatio;
    // A wide screen gets a strip across its whole width; on a tall one the strip shrinks with the groups
    // above it and stays under them, unless the redeem panel has moved it to the bottom edge.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1080.0f * std::max(ratio, 1.0f));
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 80.0f);
    if (rect->anchorMin.y == 1.0f) rect->anchoredPosition = {pos.x, pos.y * std::min(ratio, 1.0f)};
    if (running) PlaceLineEnds();
}

void BulletinBar::PlaceLineEnds() {
    const engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    const float width = rect ? rect->GetRect().width : 0.0f;
    for (auto [marker, x] : {std::pair{startPos, width}, std::pair{endPos, -width}}) {
        if (!marker) continue;
        engine::Vector3 at = marker->GetTransform()->LocalPosition();
        at.x = x;
        marker->GetTransform()->SetLocalPosition(at);
    }
}

void BulletinBar::OnEnable() {
    if (GameManager::GetInstance().switchState != 1 || running) return;
    running = true;
    isTop = true;
    msgList.clear();
    tweenList.clear();
    PlaceLineEnds();
    EventCenter::GetInstance().AddEventListener(BULLETINBAR_POS_CHANGE, {this, &BulletinBar::PosChange});
    time = 0.0f;
    MonoManager::GetInstance().AddFixedUpdateListener({this, &BulletinBar::MyFixedUpdate});
}

void BulletinBar::OnDisable() {
    if (!running) return;
    running = false;
    EventCenter::GetInstance().RemoveEventListeners(*this);
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &BulletinBar::MyFixedUpdate});
}

void BulletinBar::MyFixedUpdate() {
    if (!GetGameObject()->ActiveSelf()) return;
    time += engine::Time::FixedDeltaTime();
    if (time < static_cast<float>(delay)) return;
    delay = engine::Random::Range(13, 18);
    const auto& language = LanguageManager::GetInstance();
    if (language.languageIndex != 0) {
        const int first =
            language.languageIndex == 2 ? engine::Random::Range(800, 900) : engine::Random::Range(0, 1000);
        maskedAccount = engine::NumberFormat::Padded(first, 3) + "****" +
                        engine::NumberFormat::Padded(engine::Random::Range(0, 1000), 3);
    }
    const auto& emails = GameModel::GetInstance().emailList;
    // The English line names an address; with none to name, this round shows nothing.
    if (!msg || (language.languageIndex == 0 && emails.empty())) {
        time = 0.0f;
        return;
    }
    engine::GameObject* line = PoolManager::GetInstance().GetObj("Msg", *msg, GetTransform());
    line->SetActive(true);
    msgList.emplace_back(line);
    if (startPos) line->GetTransform()->SetLocalPosition(startPos->GetTransform()->LocalPosition());
    index = engine::Random::Range(0, std::max(1, static_cast<int>(emails.size())));
    static constexpr int amounts[] = {300, 500, 800, 1000};
    const int amount = amounts[engine::Random::Range(0, 4)];
    const int minutes = engine::Random::Range(1, 61);
    if (engine::Text* label = LabelOf(*line); label && label->text.empty()) label->text = LineText(amount, minutes);
    engine::WeakRef<engine::GameObject> moving = line;
    const engine::Vector3 target = endPos ? endPos->GetTransform()->Position() : line->GetTransform()->Position();
    tweenList.push_back(engine::Tween::Move(line->GetTransform(), target, 25.0f)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([this, moving] {
                                if (!moving) return;
                                std::erase(msgList, moving);
                                Park(*moving);
                            }));
    time = 0.0f;
}

std::string BulletinBar::LineText(int amount, int minutes) const {
    const auto& language = LanguageManager::GetInstance();
    const std::string mins = std::to_string(minutes);
    if (language.ShowsEnglish(LanguageManager::EnglishIn::Entry0)) {
        return GameModel::GetInstance().emailList[static_cast<size_t>(index)] + " withdrawal in <color=yellow>$" +
               std::to_string(amount) + "</color> in " + mins + " mins ago";
    }
    // The lines carry the entry's currency symbol themselves.
    const auto dollars = static_cast<float>(amount);
    const std::string money =
        language.ShowsWholeMoney() ? language.AmountText(dollars) : language.GeneralAmountText(dollars);
    return maskedAccount + language.Line(73) + money + language.Line(74) + mins + language.Line(75);
}

void BulletinBar::PosChange() {
    for (const engine::Tween& tween : tweenList) tween.Kill();
    tweenList.clear();
    for (const auto& line : msgList) {
        if (line) Park(*line);
    }
    msgList.clear();
    engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    if (!rect) return;
    using Edge = engine::RectTransform::Edge;
    if (isTop) {
        isTop = false;
        rect->SetInsetAndSizeFromParentEdge(Edge::Bottom, 0.0f, 80.0f);
    } else {
        isTop = true;
        rect->SetInsetAndSizeFromParentEdge(Edge::Top, 140.0f, 80.0f);
    }
}

void BulletinBar::Park(engine::GameObject& line) {
    if (engine::Text* label = LabelOf(line)) label->text.clear();
    PoolManager::GetInstance().PushObj("Msg", &line, 0.0f);
}
