/*
 * Implements the scene tree: nodes own their components and children, while top nodes are held by
 * the roots_ list of ObjectTree::Current(). Whether a node is live is worked out on demand by
 * walking up parent_ to a node with sceneRoot_ set, so detached templates count as inactive.
 * SetActive and MoveTo compare that result before and after their edit and run a lifecycle walk on
 * a change. The walks call behaviour code that may alter the same lists, hence their index loops
 * and repeated checks.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectTree.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Guard.h"

namespace engine {

namespace {

std::unique_ptr<Transform> MakeTransform(bool withRectTransform) {
    if (withRectTransform) return std::make_unique<RectTransform>();
    return std::make_unique<Transform>();
}

}  // namespace

// transform_ is a plain pointer to the entry owned by components_[0], taken before the move
// empties the unique_ptr.
GameObject::GameObject(std::string objectName, std::unique_ptr<Transform> transform) : name(std::move(objectName)) {
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order, so nothing outlives what it points to.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

// The object joins the root list even when a parent is given, because MoveTo can only move what it
// finds in a sibling list. A new root gets no activation walk here, so Instantiate passes its copy
// in inactive.
GameObject* GameObject::AddToScene(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    raw->sceneRoot_ = true;
    ObjectTree::Current().roots_.push_back(std::move(object));
    if (parent) raw->MoveTo(parent->GetGameObject(), -1);
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return AddToScene(CreateDetached(std::move(name), false), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return AddToScene(CreateDetached(std::move(name), true), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool withRectTransform) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), MakeTransform(withRectTransform)));
}

std::vector<GameObject*> GameObject::SceneRoots() {
    std::vector<GameObject*> roots;
    for (const auto& root : ObjectTree::Current().roots_) roots.push_back(root.get());
    return roots;
}

GameObject* GameObject::Find(std::string_view objectName) {
    GameObject* found = nullptr;
    for (GameObject* root : SceneRoots()) {
        root->VisitTree(
            [&](GameObject& object) {
                // VisitTree cannot stop early, so the !found test keeps the first match while the
                // rest of this root's tree is walked.
                if (!found && object.name == objectName) found = &object;
            },
            false);
        if (found) break;
    }
    return found;
}

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

bool GameObject::IsInScene() const {
    const GameObject* object = this;
    while (object->parent_) object = object->parent_;
    return object->sceneRoot_;
}

// One inactive ancestor makes the result false. Otherwise the top node decides, and its sceneRoot_
// is false in a tree built by CreateDetached.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
        if (!object->parent_) return object->sceneRoot_;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    const bool isActive = ActiveInHierarchy();
    if (isActive && !wasActive) RunActivation();
    if (wasActive && !isActive) RunDeactivation();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    assert(child && !child->parent_ && !child->sceneRoot_ && "only a detached object can be added");
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (raw->ActiveInHierarchy()) raw->RunActivation();
    return raw;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (ActiveInHierarchy()) RunActivation();
    return raw;
}

// Awake runs even for a disabled behaviour, while StartRunning also needs enabled_. An object's
// own components are handled before its children.
void GameObject::RunActivation() {
    // Index loops: a creation step may add components or children, which get their own calls.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour* behaviour = components_[i]->AsBehaviour();
        if (!behaviour) continue;
        if (!ActiveInHierarchy()) return;
        if (!behaviour->awakened_) {
            // Set before the call: if Awake adds a component, AttachComponent restarts this walk
            // and would otherwise enter the same Awake again.
            behaviour->awakened_ = true;
            RunGuarded(name, "Awake", [behaviour] { behaviour->Awake(); });
        }
        if (behaviour->enabled_ && ActiveInHierarchy()) behaviour->StartRunning();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!ActiveInHierarchy()) return;
        if (children_[i]->activeSelf_) children_[i]->RunActivation();
    }
}

void GameObject::RunDeactivation() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour* behaviour = components_[i]->AsBehaviour();
        if (!behaviour) continue;
        behaviour->StopAllCoroutines();
        behaviour->StopRunning();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDeactivation();
}

// Deactivation comes first, while the object still counts as active. destroying_ then stops a
// second pass, for example from a repeated id. Children get OnDestroy before their parent, and a
// behaviour that was never awakened gets none. Nothing is freed here.
void GameObject::RunDestruction() {
    if (destroying_) return;
    if (ActiveInHierarchy()) RunDeactivation();
    destroying_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestruction();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour* behaviour = components_[i]->AsBehaviour();
        if (!behaviour) continue;
        behaviour->StopAllCoroutines();
        if (behaviour->awakened_) RunGuarded(name, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
    }
}

// The pointer is only compared until it is found in components_, so one owned by another object is
// ignored. The transform is refused because transform_ and CloneTree depend on it.
void GameObject::DestroyComponent(Component* component) {
    if (component == transform_) return;
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [component](const auto& owned) { return owned.get() == component; });
    if (it == components_.end()) return;
    if (Behaviour* behaviour = component->AsBehaviour()) {
        behaviour->StopAllCoroutines();
        behaviour->StopRunning();
        if (behaviour->awakened_) RunGuarded(name, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
    }
    // The calls above may have changed the list; find the entry again.
    const auto owned = std::find_if(components_.begin(), components_.end(),
                                    [component](const auto& entry) { return entry.get() == component; });
    if (owned != components_.end()) components_.erase(owned);
}

// A detached top object has no parent either, so it gets the root list, which does not hold it.
// DetachFromParent then returns null and MoveTo does nothing.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (parent_) return parent_->children_;
    return ObjectTree::Current().roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = SiblingList();
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& owned) { return owned.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    sceneRoot_ = false;
    return owned;
}

// Lifecycle callbacks for the listed objects run first, and only then do the objects leave their
// lists. Ids are looked up again in the second loop because a callback may have destroyed a queued
// object. A child listed after its parent is already destroying_ and goes with the parent.
void GameObject::DestroyAll(const std::vector<Object::Id>& ids) {
    std::vector<Object::Id> detaching;
    for (Object::Id id : ids) {
        Object* target = FindById(id);
        auto* object = dynamic_cast<GameObject*>(target);
        if (!object) {
            if (target) DestroyImmediate(target);
            continue;
        }
        if (object->destroying_) continue;
        object->RunDestruction();
        object->awaitingDetach_ = true;
        detaching.push_back(id);
    }
    // Erasing siblings one by one would move the rest of their list each time.
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (Object::Id id : detaching) {
        auto* object = static_cast<GameObject*>(FindById(id));
        if (!object || !object->awaitingDetach_) continue;
        auto& siblings = object->SiblingList();
        // Takes out every marked sibling at once. With A, B, C, D and ids for B and D, the turn
        // for B leaves A, C, and the turn for D finds its mark cleared.
        for (auto& sibling : siblings) {
            if (!sibling->awaitingDetach_) continue;
            sibling->awaitingDetach_ = false;
            sibling->parent_ = nullptr;
            sibling->sceneRoot_ = false;
            doomed.push_back(std::move(sibling));
        }
        std::erase(siblings, nullptr);
    }
}

void GameObject::MoveTo(GameObject* newParent, int siblingIndex) {
    assert(newParent != this);
    // Read before detaching, which clears parent_ and sceneRoot_ and would make the object look
    // inactive.
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (!owned) return;
    parent_ = newParent;
    sceneRoot_ = newParent == nullptr;
    auto& siblings = SiblingList();
    const auto count = static_cast<int>(siblings.size());
    // The index applies after removal: moving A to 2 in A, B, C sees B, C with count 2 and gives
    // B, C, A. Negative or too large values append.
    const int index = siblingIndex < 0 || siblingIndex > count ? count : siblingIndex;
    siblings.insert(siblings.begin() + index, std::move(owned));
    const bool isActive = ActiveInHierarchy();
    if (isActive && !wasActive) RunActivation();
    if (wasActive && !isActive) RunDeactivation();
}

std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    std::vector<std::unique_ptr<Component>> clones;
    for (const auto& component : components_) {
        std::unique_ptr<Component> cloned = component->Clone();
        const Component& original = *component;
        const Component& copy = *cloned;
        // A subclass that merely inherits Clone would yield an object of its base type and lose
        // its own data, so the types must match exactly.
        if (typeid(copy) != typeid(original)) {
            throw Fault(std::string("component ") + typeid(original).name() + " on '" + name +
                        "' does not override Clone");
        }
        map.Add(component.get(), cloned.get());
        clones.push_back(std::move(cloned));
    }
    // The first clone is the transform, since the constructor puts it first and DestroyComponent
    // refuses to remove it. The constructor also sets its gameObject_.
    auto transform = std::unique_ptr<Transform>(static_cast<Transform*>(clones.front().release()));
    auto copy = std::unique_ptr<GameObject>(new GameObject(name, std::move(transform)));
    copy->activeSelf_ = activeSelf_;
    map.Add(this, copy.get());
    // Order must be kept: the Instantiate overload for components finds its result by index.
    for (std::size_t i = 1; i < clones.size(); ++i) {
        clones[i]->gameObject_ = copy.get();
        copy->components_.push_back(std::move(clones[i]));
    }
    for (const auto& child : children_) {
        auto childCopy = child->CloneTree(map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = original.CloneTree(map);
    // Remapping waits for the whole tree, because a component may refer to an object cloned after
    // it.
    copy->VisitTree(
        [&map](GameObject& object) {
            for (auto& component : object.components_) component->RemapReferences(map);
        },
        true);
    // Enter the scene inactive, so the creation steps run once the copy is in place.
    const bool active = copy->activeSelf_;
    copy->activeSelf_ = false;
    GameObject* raw = AddToScene(std::move(copy), parent);
    raw->SetActive(active);
    return raw;
}

}  // namespace engine
