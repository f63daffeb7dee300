#include "cashout/CashoutComponents.h"

#include "cashout/AccountLayer.h"
#include "cashout/BulletinBar.h"
#include "cashout/CashOutLayer.h"
#include "cashout/OrderRecordLayer.h"
#include "cashout/RedeemLayer.h"
#include "cashout/SpecoialLayer.h"
#include "cashout/SuccessfulRedeem.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCashoutComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RedeemLayer>("RedeemLayer")
        .Field("amzIcons", &RedeemLayer::amzIcons)
        .Field("ppIcons", &RedeemLayer::ppIcons)
        .Field("tags_h", &RedeemLayer::tags_h)
        .Field("tags_c", &RedeemLayer::tags_c)
        .Field("tags_i", &RedeemLayer::tags_i)
        .Field("status_Arr", &RedeemLayer::status_Arr);
    ComponentRegistry::Register<SuccessfulRedeem>("SuccessfulRedeem");
    ComponentRegistry::Register<SpecoialLayer>("SpecoialLayer");
    ComponentRegistry::Register<AccountLayer>("AccountLayer");
    ComponentRegistry::Register<OrderRecordLayer>("OrderRecordLayer")
        .Field("Infos", &OrderRecordLayer::Infos)
        .Field("ppIcons", &OrderRecordLayer::ppIcons)
        .Field("amzIcons", &OrderRecordLayer::amzIcons)
        .Field("gpIcon", &OrderRecordLayer::gpIcon);
    ComponentRegistry::Register<CashOutLayer>("CashOutLayer");
    ComponentRegistry::Register<BulletinBar>("BulletinBar")
        .Field("msg", &BulletinBar::msg)
        .Field("endPos", &BulletinBar::endPos)
        .Field("startPos", &BulletinBar::startPos);
}
