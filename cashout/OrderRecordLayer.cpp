#include "cashout/OrderRecordLayer.h"

#include <algorithm>

#include "cashout/CashoutText.h"
#include "cashout/PanelControls.h"
#include "core/AudioManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Analytics.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace {

template <class T>
T* RowPart(engine::Transform& row, int index) {
    if (index >= row.ChildCount()) return nullptr;
    return row.GetChild(index)->GetGameObject()->GetComponent<T>();
}

}  // namespace

void OrderRecordLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    num = static_cast<int>(GameModel::GetInstance().OrderDic().Count());
    if (Infos) {
        engine::Transform* rows = Infos->GetTransform();
        for (int i = 0; i < rows->ChildCount(); ++i) rows->GetChild(i)->GetGameObject()->SetActive(false);
    } else {
        engine::Debug::LogError("OrderRecordLayer has no 'Infos'");
    }
    Analytics::Send("Redeem", "Show" + LanguageManager::GetInstance().countryTag);
}

void OrderRecordLayer::Start() {
    UpdateOrderInfo();
    life.ScaleIn();
}

void OrderRecordLayer::UpdateOrderInfo() {
    if (!Infos) return;
    GameModel& model = GameModel::GetInstance();
    const auto& language = LanguageManager::GetInstance();
    engine::Transform* rows = Infos->GetTransform();
    const int shown = std::min({num, static_cast<int>(model.orderList.size()), rows->ChildCount()});
    for (int i = 0; i < shown; ++i) {
        const OrderInfo* order = model.OrderDic().TryGet(model.orderList[static_cast<size_t>(i)]);
        if (!order) continue;
        engine::Transform& row = *rows->GetChild(i);
        const engine::DateTime when = StoredTime::Read(order->time);
        if (auto* date = RowPart<engine::Text>(row, 0)) {
            date->text = engine::NumberFormat::Padded(when.Month(), 2) + "/" +
                         engine::NumberFormat::Padded(when.Day(), 2) + "/" + std::to_string(when.Year());
        }
        if (auto* amount = RowPart<engine::Text>(row, 2)) {
            amount->text = language.GeneralMoneyText(static_cast<float>(order->num));
        }
        if (auto* status = RowPart<engine::Text>(row, 3)) status->text = order->status;
        const engine::Sprite* icon = order->type == "Paypal"       ? cashout::AtEntry(ppIcons, language.languageIndex)
                                     : order->type == "Amazon"     ? cashout::AtEntry(amzIcons, language.languageIndex)
                                     : order->type == "GooglePlay" ? gpIcon
                                                                   : nullptr;
        if (auto* image = RowPart<engine::Image>(row, 1); image && icon) image->sprite = icon;
        row.GetGameObject()->SetActive(true);
    }
}

void OrderRecordLayer::OnClick(const std::string& /*name*/) {
    AudioManager::GetInstance().Click();
    life.Close();
}
