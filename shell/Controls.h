#pragma once

#include <string>
#include <string_view>

#include "core/BasePanel.h"
#include "engine/runtime/Fault.h"

namespace engine {
class Transform;
}

/// Lookups that a screen cannot do without: a missing control or child is a fault (logged by the
/// engine, ending the step that asked) rather than an empty pointer.
namespace shell {

template <class T>
T& RequireControl(const BasePanel& panel, std::string_view name) {
    if (T* control = panel.GetControl<T>(name)) return *control;
    throw engine::MissingReferenceFault(panel.Name() + " has no control '" + std::string(name) + "'");
}

/// The first descendant of that name, depth first, inactive ones included.
engine::Transform& RequireChild(const engine::Transform& root, std::string_view name);

}  // namespace shell
