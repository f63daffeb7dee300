#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "text/LanguageFollower.h"

/// Shows the sprite of the current language entry on the image of its object, from its creation (entry
/// 0 keeps the template's sprite) and again on every `LANGUAGE_CHANGE`; an entry without a sprite keeps
/// the image as it is.
class Multi_Language_Imge : public LanguageFollower {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Multi_Language_Imge>(*this); }

    /// By language entry; may be shorter than the entries and have empty slots.
    std::vector<const engine::Sprite*> sprites;
    /// Sizes the image to its new sprite's pixel size.
    bool nativeSize = false;

    void LanguageChange() override;
};
