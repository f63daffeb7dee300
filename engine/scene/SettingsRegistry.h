#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/detail/EnumNames.h"
#include "engine/scene/detail/FieldReader.h"

namespace engine {

/// Plain settings classes (not components) that a component holds by value. A template writes such a
/// field as a JSON object of the class's registered fields; fields it leaves out keep their defaults.
///
///     SettingsRegistry::Register<TextOutlineHandler>("TextOutlineHandler")
///         .Field("m_UseOutline", &TextOutlineHandler::m_UseOutline)
///         .Field("m_EffectDistance", &TextOutlineHandler::SetEffectDistance);
///
/// A field is a data member (any kind `ComponentRegistry` reads, another settings class included), an
/// enum member with the names of its values, or a setter taking one such value, for a value the class
/// keeps within bounds. Register a class before a template that uses it is read; registering again
/// replaces it.
class SettingsRegistry {
public:
    using FieldReader = std::function<void(void* settings, const detail::Json&, const detail::TemplateContext&)>;

    template <class S>
    class Registration {
    public:
        template <class M>
        requires(!std::is_function_v<M>) Registration& Field(std::string name, M S::*member) {
            return Add(std::move(name),
                       [member](void* settings, const detail::Json& json, const detail::TemplateContext& context) {
                           detail::ReadField(json, static_cast<S*>(settings)->*member, context);
                       });
        }

        template <class E>
        requires std::is_enum_v<E> Registration& Field(std::string name, E S::*member,
                                                       std::initializer_list<std::pair<std::string_view, E>> names) {
            return Add(std::move(name), [member, table = detail::EnumNames<E>(names)](
                                            void* settings, const detail::Json& json, const detail::TemplateContext&) {
                static_cast<S*>(settings)->*member = table.Read(json);
            });
        }

        template <class V>
        Registration& Field(std::string name, void (S::*setter)(V)) {
            return Add(std::move(name),
                       [setter](void* settings, const detail::Json& json, const detail::TemplateContext& context) {
                           std::remove_cvref_t<V> value{};
                           detail::ReadField(json, value, context);
                           (static_cast<S*>(settings)->*setter)(std::move(value));
                       });
        }

    private:
        friend class SettingsRegistry;
        explicit Registration(std::vector<std::pair<std::string, FieldReader>>& fields) : fields_(&fields) {}

        Registration& Add(std::string name, FieldReader read) {
            fields_->emplace_back(std::move(name), std::move(read));
            return *this;
        }

        std::vector<std::pair<std::string, FieldReader>>* fields_;
    };

    template <class S>
    requires std::is_class_v<S> && std::is_default_constructible_v<S>
    static Registration<S> Register(std::string typeName) {
        return Registration<S>(Add(typeid(S), std::move(typeName)));
    }

    /// Sets the settings object `settings` of type `type` from a JSON object; throws `Fault` for a value
    /// that is not an object, an unknown field, a bad value or a type that is not registered.
    static void Read(const detail::Json& json, void* settings, const std::type_info& type,
                     const detail::TemplateContext& context);

private:
    static std::vector<std::pair<std::string, FieldReader>>& Add(const std::type_info& type, std::string typeName);
};

}  // namespace engine
