#pragma once

#include <string>
#include <utility>

#include "engine/object/Math.h"

namespace engine {

/// A picture that images show: its name and its size in pixels. Bundles own their sprites; controls
/// observe them.
class Sprite {
public:
    Sprite(std::string name, Vector2 size) : name_(std::move(name)), size_(size) {}

    const std::string& Name() const { return name_; }
    Vector2 Size() const { return size_; }

private:
    std::string name_;
    Vector2 size_;
};

}  // namespace engine
