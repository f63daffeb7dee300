#pragma once

#include <string>

#include "engine/object/Behaviour.h"

/// Base of the components that localise their object: `LanguageChange` runs at creation for every
/// language entry but 0 (the template's own) and on each `LANGUAGE_CHANGE` until the object is destroyed.
class LanguageFollower : public engine::Behaviour {
public:
    /// Shows what the current language entry gives.
    virtual void LanguageChange() = 0;

protected:
    LanguageFollower() = default;
    LanguageFollower(const LanguageFollower&) = default;

    void Awake() override;
    void OnDestroy() override;

    /// The object's place in the scene ("Canvas/UILayer/Setting/Title"), which names its template.
    std::string ScenePath() const;
};
