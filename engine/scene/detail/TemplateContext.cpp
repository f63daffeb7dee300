/*
 * Finds a template object by path below the top object; an empty path is a fault, never the top
 * itself.
 */
#include "engine/scene/detail/TemplateContext.h"

namespace engine::detail {

GameObject& TemplateContext::ObjectAt(std::string_view path) const {
    Transform* found = path.empty() ? nullptr : top_.GetTransform()->Find(path);
    if (!found) throw Fault("the template has no object '" + std::string(path) + "'");
    return *found->GetGameObject();
}

}  // namespace engine::detail
