/*
 * Binds the board's component types to names, and chosen members to field names, through chained
 * calls on the registry. It all happens in one function that keeps no state of its own.
 */
#include "board/BoardComponents.h"

#include "board/Combo.h"
#include "board/Element.h"
#include "board/GameScene.h"
#include "board/Grid.h"
#include "board/GuideLayer.h"
#include "board/LongTimeNoOperation.h"
#include "board/PPFly.h"
#include "board/Prop.h"
#include "board/ReadyGo.h"
#include "board/ReviveLayer.h"
#include "board/TipsLayer.h"
#include "board/ToolsLayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

void RegisterBoardComponents() {
    using engine::ComponentRegistry;
    // The compiler checks the member pointer but not the string: after renaming a member, keep its
    // string, or change the scene and template data that use it as well.
    ComponentRegistry::Register<GameScene>("GameScene").Field("realCOIcons", &GameScene::realCOIcons);
    ComponentRegistry::Register<Grid>("Grid").Field("x", &Grid::x).Field("y", &Grid::y);
    // A tile's x and y are not registered, unlike those of Grid above: only its tag sprites come
    // from data.
    ComponentRegistry::Register<Element>("Element").Field("propsTag", &Element::propsTag);
    ComponentRegistry::Register<Prop>("Prop").Field("id", &Prop::id);
    ComponentRegistry::Register<LongTimeNoOperation>("LongTimeNoOperation")
        .Field("maxTimeOffset", &LongTimeNoOperation::maxTimeOffset)
        .Field("IsEditorOpen", &LongTimeNoOperation::IsEditorOpen);
    ComponentRegistry::Register<ToolsLayer>("ToolsLayer")
        .Field("icons", &ToolsLayer::icons)
        .Field("itemHints", &ToolsLayer::itemHints);
    ComponentRegistry::Register<GuideLayer>("GuideLayer");
    ComponentRegistry::Register<ReadyGo>("ReadyGo")
        .Field("ready", &ReadyGo::ready)
        .Field("go", &ReadyGo::go)
        .Field("bg", &ReadyGo::bg);
    ComponentRegistry::Register<Combo>("Combo");
    ComponentRegistry::Register<ReviveLayer>("ReviveLayer");
    ComponentRegistry::Register<TipsLayer>("TipsLayer");
    ComponentRegistry::Register<PPFly>("PPFly");
}
