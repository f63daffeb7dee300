#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace quintile::test {

/// A plain graphic to fade and tint.
using Swatch = engine::Image;

/// A fresh engine with a log recorder and makers for tween targets.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) logged.push_back(message);
        });
    }

    engine::Transform& MakeTransform(const std::string& name, engine::Vector3 localPosition = engine::Vector3(0.0f),
                                     engine::Transform* parent = nullptr) {
        engine::Transform& transform = *engine::GameObject::Create(name, parent)->GetTransform();
        transform.SetLocalPosition(localPosition);
        return transform;
    }

    Swatch& MakeSwatch(const std::string& name, float alpha) {
        Swatch& swatch = *engine::GameObject::CreateUI(name)->AddComponent<Swatch>();
        swatch.color.a = alpha;
        return swatch;
    }

    engine::TweenManager& Tweens() { return harness.GetEngine().Service<engine::TweenManager>(); }

    // Declared before the harness: callbacks may still write while the engine is torn down.
    std::vector<std::string> journal;
    /// Warnings, errors and faults that reached the log.
    std::vector<std::string> logged;
    engine::testing::Harness harness;
};

}  // namespace quintile::test
