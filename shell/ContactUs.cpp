/*
 * Runs a pop-up that copies a label's text; the mask is taken in Awake, before Start scales the
 * panel in.
 */
#include "shell/ContactUs.h"

#include "engine/platform/Clipboard.h"
#include "engine/ui/Text.h"

void ContactUs::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
}

void ContactUs::Start() {
    life.ScaleIn();
}

void ContactUs::OnClick(const std::string& name) {
    if (name == "Close_Btn") {
        life.Close();
        return;
    }
    engine::Clipboard::SetText(RequireControl<engine::Text>("Email").text);
}
