/*
 * Edits a UTF-8 string by decoding it to code points, changing it at the caret and encoding it
 * again. Focus and caret live in `editing_`; the handlers for text and keys do nothing without
 * focus. `ShowText` carries the result to the label and placeholder.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/platform/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::RemapReferences(const CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(placeholder);
}

void InputField::OnSelect() {
    editing_->focused = true;
    editing_->caret = Utf8::Decode(text).size();
}

void InputField::OnDeselect() {
    // `OnDisable` clears the flag first, so a deselection arriving after it does not invoke
    // `onEndEdit`.
    if (!editing_->focused) return;
    editing_->focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnTextInput(std::string_view typed) {
    if (!editing_->focused) return;
    std::u32string characters = Utf8::Decode(text);
    // `text` is public and may have been shortened since the last edit, leaving the caret past its
    // end.
    std::size_t caret = std::min(editing_->caret, characters.size());
    const auto limit = static_cast<std::size_t>(std::max(characterLimit, 0));
    for (const char32_t c : Utf8::Decode(typed)) {
        if (c < U' ' || c == U'\x7F') continue;
        // Stops further insertion but does not cut text that is already over the limit.
        if (limit > 0 && characters.size() >= limit) break;
        characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(caret), c);
        ++caret;
    }
    text = Utf8::Encode(characters);
    editing_->caret = caret;
    ShowText();
}

void InputField::OnKeyDown(Key key) {
    if (!editing_->focused) return;
    std::u32string characters = Utf8::Decode(text);
    // A reference, so moves are stored even on the paths that return early.
    std::size_t& caret = editing_->caret;
    caret = std::min(caret, characters.size());
    switch (key) {
        case Key::Backspace:
            if (caret == 0) return;
            --caret;
            characters.erase(caret, 1);
            break;
        case Key::Delete:
            if (caret == characters.size()) return;
            characters.erase(caret, 1);
            break;
        case Key::Left:
            caret = caret > 0 ? caret - 1 : 0;
            return;
        case Key::Right:
            caret = std::min(caret + 1, characters.size());
            return;
        case Key::Home:
            caret = 0;
            return;
        case Key::End:
            caret = characters.size();
            return;
        case Key::Enter:
            // Focus is left alone here; `OnDeselect` needs it still set to invoke `onEndEdit`.
            EventSystem::Current().SetSelected(nullptr);
            return;
    }
    text = Utf8::Encode(characters);
    ShowText();
}

// Also runs from `LateUpdate`, so a `text` assigned by other code reaches the label.
void InputField::ShowText() {
    if (Text* label = textComponent.Get()) label->text = text;
    if (Graphic* shownWhenEmpty = placeholder.Get()) shownWhenEmpty->SetEnabled(text.empty());
}

}  // namespace engine
