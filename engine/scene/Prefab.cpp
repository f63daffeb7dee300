/*
 * Turns a JSON template into a tree of game objects that is kept as a prototype and copied on
 * demand. Parse checks only that the text is JSON. TreeBuilder runs at the first call that needs
 * the objects, so an unknown key, component type or field is reported then, not at loading.
 * Instantiate copies the single top-level object, while InstantiateScene copies the holder above
 * all of them and frees its children.
 */
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <initializer_list>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/File.h"
#include "engine/runtime/JsonText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/detail/RethrowIn.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using detail::ReadBool;
using detail::ReadVector2;
using detail::ReadVector3;

// Each level of objects takes two of JSON (the object, its children); building, copying and
// destroying the tree recurse once per object level.
constexpr int templateDepthLimit = 2 * json::maxDepth;

// The readers throw without knowing which object they work for; this hands their exception to
// RethrowIn together with the place in the template.
template <class Apply>
void ApplyIn(const std::string& where, Apply&& apply) {
    try {
        apply();
    } catch (...) {
        detail::RethrowIn(where);
    }
}

// Unknown keys are errors, so a misspelt key is not silently ignored.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> known, const std::string& what) {
    if (!json.is_object()) throw Fault(what + " must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw Fault(what + " has an unknown key '" + key + "'");
        }
    }
}

void ApplyTransform(const Json& json, Transform& transform) {
    CheckKeys(json, {"position", "rotation", "scale"}, "the transform");
    // Looking up a missing key with [] on a const Json is undefined, so each read needs its
    // contains check. A key left out keeps the value the object was created with.
    if (json.contains("position")) transform.SetLocalPosition(ReadVector3(json["position"]));
    if (json.contains("rotation")) transform.SetLocalEulerAngles(ReadVector3(json["rotation"]));
    if (json.contains("scale")) transform.SetLocalScale(ReadVector3(json["scale"]));
}

void ApplyRect(const Json& json, RectTransform& rect) {
    CheckKeys(json, {"anchorMin", "anchorMax", "pivot", "position", "size", "rotation", "scale"}, "the rect");
    if (json.contains("anchorMin")) rect.anchorMin = ReadVector2(json["anchorMin"]);
    if (json.contains("anchorMax")) rect.anchorMax = ReadVector2(json["anchorMax"]);
    if (json.contains("pivot")) rect.pivot = ReadVector2(json["pivot"]);
    if (json.contains("position")) rect.anchoredPosition = ReadVector2(json["position"]);
    if (json.contains("size")) rect.sizeDelta = ReadVector2(json["size"]);
    if (json.contains("rotation")) rect.SetLocalEulerAngles(ReadVector3(json["rotation"]));
    if (json.contains("scale")) rect.SetLocalScale(ReadVector3(json["scale"]));
}

/// Builds the prototype in two passes: objects and components first, so that fields can then name
/// any object of the template by path.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& prefabName) : prefabName_(prefabName) {}

    // An array gives one top-level object per element, and anything else is read as a single
    // object. Both end up under an inactive holder named after the template, which is not itself
    // part of the template.
    std::unique_ptr<GameObject> Build(const Json& data) {
        auto top = GameObject::CreateDetached(prefabName_, false);
        top->SetActive(false);
        if (data.is_array()) {
            for (const Json& root : data) BuildObject(root, *top, false, "");
        } else {
            BuildObject(data, *top, false, "");
        }
        // Made only when the whole tree stands, so a field may name an object that comes later in
        // the file.
        const detail::TemplateContext context(*top);
        for (const auto& pending : pending_) ApplyFields(pending, context);
        return top;
    }

private:
    // Borrows everything but the text: the component belongs to the tree, type to the registry and
    // data to the JSON given to Build, which must stay alive and unchanged until the fields are
    // applied.
    struct PendingComponent {
        Component* component;
        const ComponentRegistry::TypeEntry* type;
        const Json* data;
        std::string where;
    };

    std::string Where(const std::string& path) const { return "template '" + prefabName_ + "', object '" + path + "'"; }

    void BuildObject(const Json& json, GameObject& parent, bool parentIsUi, const std::string& parentPath) {
        if (!json.is_object()) throw Fault(Where(parentPath) + ": a child must be a JSON object");
        std::string name = "GameObject";
        ApplyIn(Where(parentPath), [&] {
            if (json.contains("name")) name = detail::ReadText(json["name"]);
        });
        // The path leaves out the holder: a top-level "Menu" with a child "Button" gives "Menu"
        // and "Menu/Button".
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string where = Where(path);
        ApplyIn(where, [&] {
            CheckKeys(json, {"name", "active", "rect", "transform", "components", "children"}, "the object");
        });
        if (json.contains("rect") && json.contains("transform")) throw Fault(where + ": both a rect and a transform");
        // A rect makes a UI object and a transform a plain one; with neither, the object follows
        // its parent. A bare child of a rect object is thus UI, a bare top-level object plain.
        const bool isUi = json.contains("rect") || (parentIsUi && !json.contains("transform"));

        // Attached at once, so the tree owns the object and frees it if a later step throws.
        GameObject& object = *parent.AddChild(GameObject::CreateDetached(name, isUi));
        ApplyIn(where, [&] {
            if (json.contains("active")) object.SetActive(ReadBool(json["active"]));
            if (json.contains("rect")) ApplyRect(json["rect"], *object.GetRectTransform());
            if (json.contains("transform")) ApplyTransform(json["transform"], *object.GetTransform());
        });
        if (json.contains("components")) AddComponents(json["components"], object, where);
        if (json.contains("children")) {
            if (!json["children"].is_array()) throw Fault(where + ": children must be an array");
            for (const Json& child : json["children"]) BuildObject(child, object, isUi, path);
        }
    }

    void AddComponents(const Json& list, GameObject& object, const std::string& where) {
        if (!list.is_array()) throw Fault(where + ": components must be an array");
        for (const Json& data : list) {
            std::string typeName;
            ApplyIn(where, [&] {
                if (!data.is_object() || !data.contains("type")) throw Fault("a component needs a type");
                typeName = detail::ReadText(data["type"]);
            });
            const auto* type = ComponentRegistry::Find(typeName);
            if (!type) throw Fault(where + ": unknown component type '" + typeName + "'");
            // The component is added now with its defaults and its fields wait for the second
            // pass, as they may refer to components not yet made.
            pending_.push_back({&type->add(object), type, &data, where + ", component " + typeName});
        }
    }

    // Sets the fields in the order the template writes them, which the ordered JSON keeps. A fault
    // ends the whole build.
    static void ApplyFields(const PendingComponent& pending, const detail::TemplateContext& context) {
        for (const auto& member : pending.data->items()) {
            // References, not a structured binding: the lambdas below capture them, which clang 14 refuses.
            const std::string& key = member.key();
            const Json& value = member.value();
            if (key == "type") continue;
            const std::string where = pending.where + ", field '" + key + "'";
            // Handled before the registered fields are searched, so a field registered as
            // "enabled" would not be reached.
            if (key == "enabled") {
                Behaviour* behaviour = pending.component->AsBehaviour();
                if (!behaviour) throw Fault(where + ": only behaviours can be disabled");
                ApplyIn(where, [&] { behaviour->SetEnabled(ReadBool(value)); });
                continue;
            }
            const auto* field = pending.type->FindField(key);
            if (!field) throw Fault(where + ": the type has no such field");
            ApplyIn(where, [&] { field->read(*pending.component, value, context); });
        }
    }

    // A reference to the caller's string, so the builder must not outlive it.
    const std::string& prefabName_;
    std::vector<PendingComponent> pending_;
};

}  // namespace

Prefab::Prefab(std::string name, nlohmann::ordered_json data) : name_(std::move(name)), data_(std::move(data)) {}

// Defined here, where GameObject is a complete type, as deleting the prototype requires.
Prefab::~Prefab() = default;

std::unique_ptr<Prefab> Prefab::Parse(std::string name, std::string_view text) {
    Json data;
    try {
        data = json::Parse(text, templateDepthLimit);
    } catch (const Json::exception& error) {
        throw Fault("template '" + name + "' is not JSON: " + error.what());
    }
    // The name is moved only after parsing, because the error message above still needs it.
    return std::unique_ptr<Prefab>(new Prefab(std::move(name), std::move(data)));
}

std::unique_ptr<Prefab> Prefab::FromFile(const std::filesystem::path& file, std::string name) {
    return Parse(std::move(name), File::ReadAllText(file));
}

// Until this has run, the asset table has no reader from here for the Template kind.
void Prefab::RegisterAssetReader() {
    detail::AssetTable::SetReader(detail::AssetKind::Template, [](const std::filesystem::path& file, std::string name) {
        return detail::AssetTable::Asset(FromFile(file, std::move(name)));
    });
}

const GameObject& Prefab::PrototypeHolder() const {
    if (!prototypeHolder_) {
        // Component types must be registered before this first build. If it throws, the holder
        // stays empty and data_ is untouched, so the next call builds again; data_ is dropped only
        // after success, when no pending component points into it.
        prototypeHolder_ = TreeBuilder(name_).Build(data_);
        // Only the prototype is copied from now on.
        data_ = nullptr;
    }
    return *prototypeHolder_;
}

// An array of one element counts as a single root. An empty array or one of two is a fault here,
// with 0 or 2 in the message, though InstantiateScene accepts both.
const GameObject& Prefab::Root() const {
    const auto& roots = PrototypeHolder().Children();
    if (roots.size() != 1) {
        throw Fault("template '" + name_ + "' has " + std::to_string(roots.size()) + " top-level objects, not one");
    }
    return *roots.front();
}

GameObject* Prefab::Instantiate(Transform* parent) const {
    return GameObject::Instantiate(Root(), parent);
}

std::vector<GameObject*> Prefab::InstantiateScene() const {
    // The inactive top is copied whole, so references across top-level objects land in the copies;
    // each object then moves to the scene root, where it becomes active.
    GameObject* holder = GameObject::Instantiate(PrototypeHolder());
    std::vector<GameObject*> roots;
    // The pointers are collected first because reparenting takes objects out of the very list this
    // loop walks.
    for (const auto& root : holder->Children()) roots.push_back(root.get());
    for (GameObject* root : roots) root->GetTransform()->SetParent(nullptr, false);
    // Must follow the reparenting, since the holder owns its children and would take them with it.
    Object::DestroyImmediate(holder);
    return roots;
}

}  // namespace engine
