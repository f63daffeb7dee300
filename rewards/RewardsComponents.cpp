#include "rewards/RewardsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "rewards/AddSpinNumLayer.h"
#include "rewards/AirDropLayer.h"
#include "rewards/DailyLayer.h"
#include "rewards/GameTask.h"
#include "rewards/GetAnimation.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxBtn.h"
#include "rewards/Item.h"
#include "rewards/PopUpGift.h"
#include "rewards/QuestLayer.h"
#include "rewards/RealGiftLayer.h"
#include "rewards/ShopLayer.h"
#include "rewards/SpecialAwards.h"
#include "rewards/SpinLayer.h"

void RegisterRewardsComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GetAnimation>("GetAnimation")
        .Field("ppIcons", &GetAnimation::ppIcons)
        .Field("amzIcons", &GetAnimation::amzIcons)
        .Field("gridIcon", &GetAnimation::gridIcon);
    ComponentRegistry::Register<PopUpGift>("PopUpGift")
        .Field("ppIcons", &PopUpGift::ppIcons)
        .Field("amzIcons", &PopUpGift::amzIcons)
        .Field("goldicon", &PopUpGift::goldicon)
        .Field("iphoneIcon", &PopUpGift::iphoneIcon)
        .Field("ppNumIcons", &PopUpGift::ppNumIcons)
        .Field("amzNumIcons", &PopUpGift::amzNumIcons)
        .Field("videoBtns", &PopUpGift::videoBtns)
        .Field("freeBtns", &PopUpGift::freeBtns)
        .Field("goldNumIcons", &PopUpGift::goldNumIcons)
        .Field("iphoneNumIcon", &PopUpGift::iphoneNumIcon);
    ComponentRegistry::Register<SpinLayer>("SpinLayer");
    ComponentRegistry::Register<AddSpinNumLayer>("AddSpinNumLayer");
    ComponentRegistry::Register<QuestLayer>("QuestLayer").Field("content", &QuestLayer::content);
    ComponentRegistry::Register<GameTask>("GameTask")
        .Field("ppIcons", &GameTask::ppIcons)
        .Field("goldIcon", &GameTask::goldIcon);
    ComponentRegistry::Register<ShopLayer>("ShopLayer");
    // "type" names the component in a template, so the goods' kind goes by another name there.
    ComponentRegistry::Register<Item>("Item")
        .Field("itemType", &Item::type)
        .Field("num", &Item::num)
        .Field("price", &Item::price);
    ComponentRegistry::Register<SpecialAwards>("SpecialAwards");
    ComponentRegistry::Register<DailyLayer>("DailyLayer").Field("rewards", &DailyLayer::rewards);
    ComponentRegistry::Register<AirDropLayer>("AirDropLayer").Field("pos", &AirDropLayer::pos);
    ComponentRegistry::Register<GiftBox>("GiftBox").Field("pos_arr", &GiftBox::pos_arr);
    ComponentRegistry::Register<GiftBoxBtn>("GiftBoxBtn")
        .Field("itemType", &GiftBoxBtn::itemType)
        .Field("ppIcons", &GiftBoxBtn::ppIcons)
        .Field("amzIcons", &GiftBoxBtn::amzIcons)
        .Field("goldIcon", &GiftBoxBtn::goldIcon);
    ComponentRegistry::Register<RealGiftLayer>("RealGiftLayer");
}
