#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Fault.h"
#include "engine/scene/detail/FieldReader.h"

namespace engine::detail {

/// The names a template writes an enum field's values by.
template <class E>
class EnumNames {
public:
    EnumNames(std::initializer_list<std::pair<std::string_view, E>> names) : table_(names.begin(), names.end()) {}

    /// Throws `Fault` when the text names none of the values.
    E Read(const Json& json) const {
        const std::string& text = ReadText(json);
        for (const auto& [valueName, value] : table_) {
            if (valueName == text) return value;
        }
        throw Fault("'" + text + "' is not one of the field's values");
    }

private:
    std::vector<std::pair<std::string, E>> table_;
};

}  // namespace engine::detail
