/*
 * Keeps the program-wide map from component type names to the function that adds one and the
 * readers of its fields. Register creates an entry through Add, and its Field calls then append to
 * that entry.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// Built on first use, so a registration made during static initialisation finds the map ready.
std::map<std::string, ComponentRegistry::TypeEntry, std::less<>>& Types() {
    static std::map<std::string, ComponentRegistry::TypeEntry, std::less<>> types;
    return types;
}

}  // namespace

const ComponentRegistry::FieldEntry* ComponentRegistry::TypeEntry::FindField(std::string_view fieldName) const {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [fieldName](const FieldEntry& field) { return field.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

const ComponentRegistry::TypeEntry* ComponentRegistry::Find(std::string_view typeName) {
    const auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : &it->second;
}

ComponentRegistry::TypeEntry& ComponentRegistry::Add(std::string typeName, std::function<Component&(GameObject&)> add) {
    // Map entries do not move, so the reference a Registration holds survives later registrations.
    // Registering a name again reuses the entry but starts with no fields.
    TypeEntry& entry = Types()[typeName];
    entry = TypeEntry{std::move(typeName), std::move(add), {}};
    return entry;
}

}  // namespace engine
