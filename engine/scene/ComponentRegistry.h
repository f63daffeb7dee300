#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/detail/EnumNames.h"
#include "engine/scene/detail/FieldReader.h"

namespace engine {

/// Component type names of templates and scenes → how to add one and which of its fields a template
/// may set. A registration is one block:
///
///     ComponentRegistry::Register<Image>("Image")
///         .Field("color", &Image::color)
///         .Field("sprite", &Image::sprite)
///         .Field("type", &Image::type, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
///
/// A field is a member of the type or of one of its bases: a number, bool, `std::string`, `Color`
/// ("#RRGGBB" or "#RRGGBBAA"), `Vector2`/`Vector3` ([x, y(, z)]), an enum with the names of its
/// values, a `const Sprite*`, `const AudioClip*`, `const TextAsset*`, `const FontAsset*` or `const Prefab*`
/// ("image:Element_3", "Resources:Font/FZZDHJW"), a `GameObject*` or component pointer (or `WeakRef`)
/// naming an object of the same template by path, a plain settings class registered with
/// `SettingsRegistry` (a JSON object of its fields), or a `std::vector` of any of these. Pointer fields of a
/// component still need its `RemapReferences`, so each copy points into itself.
///
/// The registry is the program's, not one engine's; registering a name again replaces it.
class ComponentRegistry {
public:
    using FieldReader = std::function<void(Component&, const detail::Json&, const detail::TemplateContext&)>;
    struct FieldEntry {
        std::string name;
        FieldReader read;
    };
    struct TypeEntry {
        std::string name;
        std::function<Component&(GameObject&)> add;
        std::vector<FieldEntry> fields;

        const FieldEntry* FindField(std::string_view fieldName) const;
    };

    template <class T>
    class Registration {
    public:
        template <class M, class Base>
        requires std::is_base_of_v<Base, T> &&
            (!std::is_function_v<M>)Registration& Field(std::string name, M Base::*member) {
            return Add(std::move(name), [member](Component& component, const detail::Json& json,
                                                 const detail::TemplateContext& context) {
                detail::ReadField(json, static_cast<T&>(component).*member, context);
            });
        }

        /// An enum field, written in templates by the names given here.
        template <class E, class Base>
        requires std::is_enum_v<E> && std::is_base_of_v<Base, T> Registration& Field(
            std::string name, E Base::*member, std::initializer_list<std::pair<std::string_view, E>> names) {
            return Add(std::move(name),
                       [member, table = detail::EnumNames<E>(names)](Component& component, const detail::Json& json,
                                                                     const detail::TemplateContext&) {
                           static_cast<T&>(component).*member = table.Read(json);
                       });
        }

    private:
        friend class ComponentRegistry;
        explicit Registration(TypeEntry& type) : type_(&type) {}

        Registration& Add(std::string name, FieldReader read) {
            type_->fields.push_back({std::move(name), std::move(read)});
            return *this;
        }

        TypeEntry* type_;
    };

    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    static Registration<T> Register(std::string typeName) {
        return Registration<T>(
            Add(std::move(typeName), [](GameObject& object) -> Component& { return *object.AddComponent<T>(); }));
    }

    /// The registered type of that name, or nothing.
    static const TypeEntry* Find(std::string_view typeName);

private:
    static TypeEntry& Add(std::string typeName, std::function<Component&(GameObject&)> add);
};

}  // namespace engine
