#pragma once

#include <string>

#include "core/BasePanel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

/// The account field, its repetition and their two hints ("IncorrectHint_1" the format, "IncorrectHint_2"
/// the mismatch), shared by the account pop-up and the special activity's e-mail form.
class AccountForm {
public:
    /// Finds "Email" and "Confirm" on the panel and hooks the checks to the end of their editing.
    void Bind(BasePanel& owner);

    /// English: an "@" at index 2 up to length − 4 and a "." anywhere; other entries: 9 characters or more.
    static bool IsWellFormed(const std::string& account);

    /// The end of editing "Email": the format verdict, then, for a good account, the comparison
    /// (which can only refuse; outside English only once the repetition is typed).
    void EmailCheck(const std::string& text);
    /// The end of editing "Confirm": equal texts accept, others refuse.
    void ConfirmCheck(const std::string& text);

    bool Accepted() const { return isEmailOk && isConfirmOk; }
    /// The repetition's text, which is what gets stored.
    std::string Confirmed() const;

    bool isEmailOk = false;
    bool isConfirmOk = false;
    engine::WeakRef<engine::InputField> emailInput;
    engine::WeakRef<engine::InputField> confirmInput;

private:
    void ShowHint(const std::string& hint, bool shown) const;

    const BasePanel* panel = nullptr;
};
