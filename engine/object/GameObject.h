#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform;

/// A named node of the scene: an active flag, a transform, ordered children and components.
/// A parent owns its children and its components; sibling order is drawing order.
class GameObject final : public Object {
public:
    std::string name;

    /// A new object at the root of the scene, or under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The same with a `RectTransform`, for interface objects.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    /// An object outside every scene (a template); it gets no lifecycle calls until instantiated.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, bool withRectTransform);

    /// Clones the whole tree under `parent` (local values kept); pointers between objects of the tree
    /// point into the copy. The copy keeps the original's name. Creation steps run here when the copy
    /// is active in the scene.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

    /// The first active object of that name in the loaded scenes, or nothing.
    static GameObject* Find(std::string_view name);
    /// The first enabled component of type T on an active object of the loaded scenes, or nothing.
    template <class T>
    static T* FindObjectOfType();

    /// Root objects of the loaded scenes, in order.
    static std::vector<GameObject*> SceneRoots();

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    RectTransform* GetRectTransform() const;
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    /// Puts a detached object (from `CreateDetached`) last among this object's children; this is how
    /// template trees are built outside the scene. Creation steps run when the child is active in it.
    GameObject* AddChild(std::unique_ptr<GameObject> child);

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    bool IsInScene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Searches this object and its descendants depth first, children in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit(object)` on this object and every descendant, depth first.
    template <class Visit>
    void VisitTree(Visit&& visit, bool includeInactive = true);

private:
    friend class ObjectTree;
    friend class Object;
    friend class Transform;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* AddToScene(std::unique_ptr<GameObject> object, Transform* parent);

    Component* AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
    void MoveTo(GameObject* newParent, int siblingIndex);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    std::unique_ptr<GameObject> DetachFromParent();
    /// `DestroyImmediate` for each of `ids` (those still alive), in one pass over each sibling list.
    static void DestroyAll(const std::vector<Object::Id>& ids);

    // Lifecycle walks; each guards every call into a behaviour.
    void RunActivation();
    void RunDeactivation();
    void RunDestruction();
    void DestroyComponent(Component* component);

    bool activeSelf_ = true;
    bool sceneRoot_ = false;
    bool surviveSceneLoad_ = false;
    bool destroying_ = false;
    bool awaitingDetach_ = false;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class Visit>
void GameObject::VisitTree(Visit&& visit, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitTree(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitTree(
        [&found](GameObject& object) {
            for (auto* component : object.GetComponents<T>()) found.push_back(component);
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* root : SceneRoots()) {
        if (auto* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T& original, Transform* parent) {
    const GameObject* source = original.GetGameObject();
    // The copy's component sits at the same index on the copied root.
    GameObject* copy = Instantiate(*source, parent);
    std::size_t index = 0;
    for (const auto& component : source->components_) {
        if (component.get() == &original) break;
        ++index;
    }
    return static_cast<T*>(copy->components_[index].get());
}

}  // namespace engine
