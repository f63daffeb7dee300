#pragma once

#include "engine/object/GameObject.h"
#include "engine/runtime/TypeName.h"

/// Generic component singleton: the component lives on its own object, named after the type and
/// kept across scene loads; made again when that object has been destroyed.
template <class T>
class singletonMono {
public:
    static T& GetInstance() {
        if (!instance) {
            engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName<T>());
            engine::Object::DontDestroyOnLoad(object);
            instance = object->AddComponent<T>();
        }
        return *instance;
    }

private:
    static inline engine::WeakRef<T> instance;
};
