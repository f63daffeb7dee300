#pragma once

namespace engine {

/// A member that holds run-time state: a copy of its owner (a cloned control) starts from `T{}` again,
/// while the owner's serialized fields are copied as usual.
template <class T>
class ResetOnCopy {
public:
    ResetOnCopy() = default;
    ResetOnCopy(const ResetOnCopy& /*other*/) {}
    ResetOnCopy& operator=(const ResetOnCopy& /*other*/) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace engine
