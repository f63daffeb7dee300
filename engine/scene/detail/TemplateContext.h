#pragma once

#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/runtime/Fault.h"

namespace engine::detail {

/// What a template's fields are read against: the template's own objects, found by path from its
/// top level ("Panel/Close" names the child "Close" of the top-level object "Panel").
class TemplateContext {
public:
    explicit TemplateContext(GameObject& top) : top_(top) {}

    /// Throws `Fault` when the template has no object at `path`.
    GameObject& ObjectAt(std::string_view path) const;

    template <class T>
    T& ComponentAt(std::string_view path) const {
        if (T* component = ObjectAt(path).GetComponent<T>()) return *component;
        throw Fault("the object '" + std::string(path) + "' has no component of the field's type");
    }

private:
    GameObject& top_;
};

}  // namespace engine::detail
