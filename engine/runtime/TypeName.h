#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable name of a type as the compiler spells it ("GameDataInfo", "engine::Image").
std::string DemangledName(const std::type_info& type);

/// The type's name without its namespaces.
template <class T>
std::string ShortTypeName() {
    const std::string full = DemangledName(typeid(T));
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
