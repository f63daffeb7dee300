/*
 * Runs the settings pop-up. Waking draws the sound icon, hides the other scene's button group and
 * hands the panel to its PopUpLife member, which also scales it in at Start and closes it. OnClick
 * branches on the button's name. AudioManager holds the sound state, so the icon is redrawn from
 * there after each toggle.
 */
#include "shell/Setting.h"

#include "board/GuideLayer.h"
#include "core/AudioManager.h"
#include "core/ScenesMgr.h"
#include "engine/runtime/Fault.h"
#include "engine/ui/Image.h"
#include "model/GameManager.h"

void Setting::Awake() {
    BasePanel::Awake();
    // The pop-up's own look first: it does not depend on the scene's mask being there.
    SoundSwitch();
    const bool inMenu = GameManager::GetInstance().sceneName == "Main";
    // The group to hide is the one not in use: "Game" goes in the scene "Main", and "Main" goes
    // under every other scene name.
    RequireControl<engine::Image>(inMenu ? "Game" : "Main").GetGameObject()->SetActive(false);
    life.TakeMask(*this);
}

void Setting::Start() {
    life.ScaleIn();
}

void Setting::SoundSwitch() {
    // Both [0] and [1] can be read below, so a shorter list faults here instead of being indexed
    // past its end.
    if (switchs.size() < 2)
        throw engine::Fault("Setting needs two switch sprites, has " + std::to_string(switchs.size()));
    RequireControl<engine::Image>("Switch").sprite =
        AudioManager::GetInstance().SoundSwitch() ? switchs[0] : switchs[1];
}

void Setting::OnClick(const std::string& name) {
    auto& audio = AudioManager::GetInstance();
    audio.Click();
    if (name == "Sound_Btn" || name == "Sound_Btn_M") {
        if (audio.SoundSwitch()) {
            audio.SoundSwitch(false);
            audio.PauseMusic();
        } else {
            audio.SoundSwitch(true);
            audio.PlayMusic("bg");
        }
        SoundSwitch();
    } else if (name == "Close_Btn" || name == "Close_Btn_M") {
        life.Close();
    } else if (name == "ContactUs_Btn") {
        GameManager::GetInstance().ShowGameObject("ContactUs");
    } else if (name == "ReStart_Btn") {
        ScenesMgr::GetInstance().LoadScene("Game");
    } else if (name == "Home_Btn") {
        ScenesMgr::GetInstance().LoadScene("Main");
    } else if (name == "Tutorial_Btn") {
        // The rules page opened from here is followed by no ready-go.
        GameManager::GetInstance().ShowGameObject<GuideLayer>("GuideLayer",
                                                              [](GuideLayer& guide) { guide.SetOpenObj("Setting"); });
    }
}
