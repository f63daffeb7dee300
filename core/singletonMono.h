#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/object/GameObject.h"

/// Generic component singleton: the component lives on its own object, named after the type and
/// kept across scene loads; made again when that object has been destroyed.
template <class T>
class singletonMono {
public:
    static T& GetInstance() {
        if (!instance) {
            auto* object = engine::GameObject::Create(TypeName());
            engine::Object::DontDestroyOnLoad(object);
            instance = object->AddComponent<T>();
        }
        return *instance;
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::WeakRef<T> instance;
};
