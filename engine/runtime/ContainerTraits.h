#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/OrderedDictionary.h"

namespace engine {

/// What kind of container a record field is, for the field mappers.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

/// A text-keyed dictionary.
template <class T>
struct IsTextDictionary : std::false_type {};
template <class T>
struct IsTextDictionary<OrderedDictionary<std::string, T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace engine
