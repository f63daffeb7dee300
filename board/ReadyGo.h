#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {
class Graphic;
}

/// The ready-go intro at the start of a game: 2.6 s of the words "ready" and "go" with the sound "Ready",
/// over a fully transparent mask that keeps touches off the board meanwhile.
class ReadyGo : public engine::Behaviour {
public:
    static constexpr float maskOpacity = 0.8f;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ReadyGo>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    /// The word "ready" and the word "go": any graphic, a label as a rule.
    engine::Graphic* ready = nullptr;
    engine::Graphic* go = nullptr;
    engine::GameObject* bg = nullptr;
    engine::WeakRef<engine::GameObject> mask;

protected:
    void Awake() override;
    void Start() override;

private:
    void Finish();
};
