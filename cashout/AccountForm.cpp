#include "cashout/AccountForm.h"

#include "cashout/PanelControls.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/Debug.h"
#include "model/LanguageManager.h"

void AccountForm::Bind(BasePanel& owner) {
    panel = &owner;
    emailInput = owner.GetControl<engine::InputField>("Email");
    confirmInput = owner.GetControl<engine::InputField>("Confirm");
    if (!emailInput || !confirmInput) {
        engine::Debug::LogError(owner.GetGameObject()->name + " lacks the input field 'Email' or 'Confirm'");
        return;
    }
    emailInput->onEndEdit.AddListener([this](const std::string& text) { EmailCheck(text); }, &owner);
    confirmInput->onEndEdit.AddListener([this](const std::string& text) { ConfirmCheck(text); }, &owner);
}

bool AccountForm::IsWellFormed(const std::string& account) {
    const std::u32string characters = engine::Utf8::Decode(account);
    const auto length = static_cast<long long>(characters.size());
    if (LanguageManager::GetInstance().languageIndex != 0) return length >= 9;
    bool atInPlace = false;
    for (long long i = 2; i < length - 3; ++i) atInPlace = atInPlace || characters[static_cast<size_t>(i)] == U'@';
    return atInPlace && characters.find(U'.') != std::u32string::npos;
}

void AccountForm::EmailCheck(const std::string& text) {
    isEmailOk = IsWellFormed(text);
    ShowHint("IncorrectHint_1", !isEmailOk);
    if (!isEmailOk) return;
    const std::string confirm = Confirmed();
    if (LanguageManager::GetInstance().languageIndex != 0 && confirm.empty()) return;
    if (text != confirm) {
        isConfirmOk = false;
        ShowHint("IncorrectHint_2", true);
    }
}

void AccountForm::ConfirmCheck(const std::string& text) {
    isConfirmOk = emailInput && text == emailInput->text;
    ShowHint("IncorrectHint_2", !isConfirmOk);
}

std::string AccountForm::Confirmed() const {
    return confirmInput ? confirmInput->text : std::string();
}

void AccountForm::ShowHint(const std::string& hint, bool shown) const {
    if (panel) cashout::SetShown(*panel, hint, shown);
}
