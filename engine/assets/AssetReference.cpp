/*
 * Splits a textual asset reference at its first colon and rejects a malformed one with a Fault
 * before a bundle or resource is looked up. Both parts are views into the caller's text, so they
 * must not outlive it.
 */
#include "engine/assets/AssetReference.h"

#include "engine/runtime/Fault.h"

namespace engine {

namespace {

bool IsPlainName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the search set, which a plain literal would end
    // before.
    return name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

AssetReference::Parts AssetReference::Split(std::string_view reference) {
    const auto colon = reference.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == reference.size()) {
        throw Fault("asset reference '" + std::string(reference) + "' is not of the form bundle:name");
    }
    const Parts parts{reference.substr(0, colon), reference.substr(colon + 1)};
    // Only a built-in resource is named by a path; Resources checks that one itself.
    const bool pathAllowed = parts.source == resourcesPrefix;
    if (!IsPlainName(parts.source) || (!pathAllowed && !IsPlainName(parts.name))) {
        throw Fault("asset reference '" + std::string(reference) + "' names a path, not a bundle and an asset");
    }
    return parts;
}

}  // namespace engine
