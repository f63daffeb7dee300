#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

/// A callable with an identity: an object bound to one of its member functions, or a lambda.
/// Two bound delegates are equal when object and member function are the same, so a delegate made
/// afresh from the same pair removes what an earlier one added. A lambda delegate equals only its
/// own copies.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    /// `method` may belong to a base of T; the call is virtual as usual.
    template <class T, class Owner>
    Delegate(T* object, void (Owner::*method)(Args...))
        : object_(static_cast<Owner*>(object)),
          methodType_(&typeid(method)),
          call_([owner = static_cast<Owner*>(object), method](Args... args) {
              (owner->*method)(std::forward<Args>(args)...);
          }) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    template <class F>
    static Delegate Lambda(F&& function) {
        Delegate delegate;
        delegate.lambdaId_ = NextLambdaId();
        delegate.call_ = std::forward<F>(function);
        return delegate;
    }

    /// Makes the delegate do nothing once `owner` is destroyed.
    Delegate& OwnedBy(const Object* owner) {
        owner_ = owner ? owner->GetInstanceID() : 0;
        return *this;
    }

    void operator()(Args... args) const {
        if (owner_ != 0 && !Object::IsAlive(owner_)) return;
        call_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    const void* Target() const { return object_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.lambdaId_ != 0 || b.lambdaId_ != 0) return a.lambdaId_ == b.lambdaId_;
        return a.object_ == b.object_ && a.methodType_ && b.methodType_ && *a.methodType_ == *b.methodType_ &&
               a.method_ == b.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    static std::uint64_t NextLambdaId() {
        static std::uint64_t next = 1;
        return next++;
    }

    const void* object_ = nullptr;
    MethodBytes method_{};
    const std::type_info* methodType_ = nullptr;
    std::uint64_t lambdaId_ = 0;
    Object::Id owner_ = 0;
    std::function<void(Args...)> call_;
};

/// An ordered, immutable list of delegates (duplicates allowed). Adding or removing builds a new list;
/// a call walks the list that was current when it began, so changes during a call take effect from
/// the next call. A call allocates nothing. A delegate that throws ends the call; the rest of the list
/// does not run and the fault passes to the caller.
template <class... Args>
class MulticastDelegate {
public:
    void Add(Delegate<Args...> delegate) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(std::move(delegate));
        list_ = std::move(next);
    }

    /// Removes the last entry equal to `delegate`; nothing when there is none.
    void Remove(const Delegate<Args...>& delegate) {
        if (!list_) return;
        for (auto i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == delegate) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }

    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> pass = list_;
        if (!pass) return;
        for (const auto& delegate : *pass) delegate(args...);
    }

private:
    using List = std::vector<Delegate<Args...>>;
    std::shared_ptr<const List> list_;
};

}  // namespace engine
