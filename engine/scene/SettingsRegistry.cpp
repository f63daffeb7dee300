/*
 * Keeps one process-wide table from a C++ type to its settings name and field readers. `Add` opens
 * an entry that the registration chain fills, and `Read` walks a JSON object and hands each member
 * to the reader of that name. A field that is itself a settings class comes back here through
 * `ReadField` and `ReadSettings`, so nested objects recurse.
 */
#include "engine/scene/SettingsRegistry.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/detail/RethrowIn.h"

namespace engine {

namespace {

struct SettingsType {
    std::string name;
    std::vector<std::pair<std::string, SettingsRegistry::FieldReader>> fields;
};

std::unordered_map<std::type_index, SettingsType>& Types() {
    static std::unordered_map<std::type_index, SettingsType> types;
    return types;
}

}  // namespace

std::vector<std::pair<std::string, SettingsRegistry::FieldReader>>& SettingsRegistry::Add(const std::type_info& type,
                                                                                          std::string typeName) {
    // The returned list is held by pointer during registration; references to `unordered_map`
    // elements survive a rehash, so registering other types does not break it.
    SettingsType& entry = Types()[std::type_index(type)];
    entry = SettingsType{std::move(typeName), {}};
    return entry.fields;
}

void SettingsRegistry::Read(const detail::Json& json, void* settings, const std::type_info& type,
                            const detail::TemplateContext& context) {
    const auto it = Types().find(std::type_index(type));
    if (it == Types().end()) throw Fault("the field's type is not a registered settings class");
    const SettingsType& entry = it->second;
    if (!json.is_object()) throw Fault("expected a JSON object of " + entry.name + " fields, not " + json.dump());
    for (const auto& member : json.items()) {
        // References, not a structured binding: the lambda captures one, which clang 14 refuses.
        const std::string& key = member.key();
        const detail::Json& value = member.value();
        // The first match is used, so a field name registered twice in one chain keeps its first
        // reader.
        const auto field = std::find_if(entry.fields.begin(), entry.fields.end(),
                                        [&key](const auto& known) { return known.first == key; });
        if (field == entry.fields.end()) throw Fault(entry.name + " has no field '" + key + "'");
        try {
            // Members are applied in the order the JSON lists them; when one fails, those before
            // it are already set.
            field->second(settings, value, context);
        } catch (...) {
            // Nested settings each add their own prefix, giving a path from the outer field to the
            // bad value.
            detail::RethrowIn(entry.name + " field '" + key + "'");
        }
    }
}

namespace detail {

void ReadSettings(const Json& json, void* settings, const std::type_info& type, const TemplateContext& context) {
    SettingsRegistry::Read(json, settings, type, context);
}

}  // namespace detail

}  // namespace engine
