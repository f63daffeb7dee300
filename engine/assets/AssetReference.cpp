#include "engine/assets/AssetReference.h"

#include "engine/runtime/Fault.h"

namespace engine {

AssetReference::Parts AssetReference::Split(std::string_view reference) {
    const auto colon = reference.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == reference.size()) {
        throw Fault("asset reference '" + std::string(reference) + "' is not of the form bundle:name");
    }
    return {reference.substr(0, colon), reference.substr(colon + 1)};
}

}  // namespace engine
