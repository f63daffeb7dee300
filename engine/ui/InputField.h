#pragma once

#include <cstddef>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ResetOnCopy.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class Text;

/// A one-line text input. A press on it gives it the keyboard; typed and pasted text goes in at the
/// caret (line breaks and control characters dropped, up to `characterLimit` characters); Enter, or a
/// press elsewhere, ends the edit and calls `onEndEdit` with the text.
class InputField : public Behaviour, public SelectHandler {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }
    void RemapReferences(const CloneMap& map) override;

    std::string text;
    /// Most characters editing may leave; 0 for no limit.
    int characterLimit = 0;
    /// The label that shows the text.
    WeakRef<Text> textComponent;
    /// Shown while the text is empty.
    WeakRef<Graphic> placeholder;
    Signal<const std::string&> onEndEdit;

    bool IsFocused() const { return editing_->focused; }
    /// The caret, in characters from the start.
    std::size_t CaretPosition() const { return editing_->caret; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view typed) override;
    void OnKeyDown(Key key) override;

protected:
    void OnEnable() override { ShowText(); }
    void LateUpdate() override { ShowText(); }
    /// A hidden field loses the keyboard without ending the edit.
    void OnDisable() override { editing_->focused = false; }

private:
    struct Editing {
        bool focused = false;
        std::size_t caret = 0;
    };
    void ShowText();

    ResetOnCopy<Editing> editing_;
};

}  // namespace engine
