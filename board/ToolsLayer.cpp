#include "board/ToolsLayer.h"

#include "board/Turn.h"
#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "sdk/SDKTool.h"

void ToolsLayer::Init(int tool) {
    const LanguageManager& language = LanguageManager::GetInstance();
    if (!language.ShowsEnglish(LanguageManager::EnglishIn::Entry0)) {
        itemHints.clear();
        for (int line = 69; line <= 71; ++line) itemHints.push_back(language.Line(line));
    }
    propID = tool;
    const auto index = static_cast<std::size_t>(tool - 1);
    auto* icon = &RequireControl<engine::Image>("ItemIcon");
    auto* hint = &RequireControl<engine::Text>("PropHint");
    if (index < icons.size()) {
        icon->sprite = icons[index];
        icon->SetNativeSize();
    }
    if (index < itemHints.size()) hint->text = itemHints[index];
}

void ToolsLayer::Start() {
    life.TakeMask(*this);
    life.ScaleIn();
    SDKTool& sdk = SDKTool::GetInstance();
    sdk.UMEvent("Buy_Thing", "");
    sdk.PpRewardPageImpression();
}

void ToolsLayer::MyUpdate() {
    if (auto* light = GetControl<engine::Image>("Light")) TurnAboutZ(*light->GetTransform(), -1.0f);
}

void ToolsLayer::AddStock(int tool) {
    GameModel& model = GameModel::GetInstance();
    model.ItemDic().At(std::to_string(tool)).num += bundleSize;
    model.SaveItemData();
}

void ToolsLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    SDKTool& sdk = SDKTool::GetInstance();
    if (name == "Video") {
        // The video may close after the pop-up has gone; the stock is credited all the same.
        SDKTool::GetInstance().OfferVideo("Tools", [self = engine::WeakRef<ToolsLayer>(this), tool = propID] {
            AddStock(tool);
            if (self) self->life.Close();
        });
    } else if (name == "Coin") {
        sdk.UMEvent("Buy_Thing_Gold", "");
        GameModel& model = GameModel::GetInstance();
        if (model.GameData().gold < price) {
            Com_Hint::Show(LanguageManager::GetInstance().Text("No Enough Money", 53), 0.3f);
            return;
        }
        model.GameData().gold -= price;
        model.SaveGameData();
        AddStock(propID);
        life.Close();
    } else if (name == "Close") {
        sdk.UMEvent("Buy_Thing_Close", "");
        life.Close();
    }
}
