#include "engine/ui/FontLookup.h"

#include "engine/runtime/Debug.h"
#include "engine/ui/FontProvider.h"

namespace engine {

Font& FontLookup::Get(std::string_view name) {
    if (!provider_) return fixed_;
    if (Font* font = provider_->Find(name)) return *font;
    // Once per name: texts are laid out every frame.
    if (reported_.emplace(name).second)
        Debug::LogWarning("no font named '" + std::string(name) + "'; using the fixed font");
    return fixed_;
}

}  // namespace engine
