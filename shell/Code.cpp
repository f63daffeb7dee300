/*
 * Fills a text label with the stored player code, drawing and saving a new one only while the
 * stored code is empty.
 */
#include "shell/Code.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "model/GameModel.h"

std::string Code::MakeCode() {
    std::string code;
    for (int position = 0; position < 6; ++position) {
        // Range leaves out its upper bound, giving 1 to 9 here and indices 0 to 25 below; a result
        // looks like QW3E7R.
        if (position == 2 || position == 4) {
            code += static_cast<char>('0' + engine::Random::Range(1, 10));
        } else {
            code += str[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(str.size())))];
        }
    }
    return code;
}

void Code::Awake() {
    GameModel& model = GameModel::GetInstance();
    std::string& userCode = model.GameData().userCode;
    if (userCode.empty()) {
        userCode = MakeCode();
        // Saved before the label lookup, so a missing label does not cost the player the code.
        model.SaveGameData();
    }
    auto* label = GetGameObject()->GetComponent<engine::Text>();
    if (!label) throw engine::MissingReferenceFault("Code on '" + Name() + "' has no text label");
    label->text = userCode;
}
