/*
 * A component that writes its engine callbacks into a journal owned by the test, and a filter that
 * picks one callback's entries back out. Probes sharing a journal interleave their entries, which
 * shows the order of calls across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace quintile::test {

/// Records every lifecycle call as "<label>.<call>" into a shared journal.
class Probe : public engine::Behaviour {
public:
    Probe() = default;
    Probe(std::vector<std::string>* sharedJournal, std::string name) : journal(sharedJournal), label(std::move(name)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Probe>(*this); }

    // With null nothing is recorded. Otherwise the journal must outlive the probe, since
    // `OnDestroy` writes too; clones share it.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool throwInUpdate = false;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        // Recorded before the throw, so a failing update still leaves its entry.
        Record("Update");
        if (throwInUpdate) throw engine::Fault("probe update failed");
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* call) {
        if (journal) journal->push_back(label + "." + call);
    }
};

/// Entries of the journal that end with `call`, in order.
inline std::vector<std::string> CallsOf(const std::vector<std::string>& journal, const std::string& call) {
    std::vector<std::string> found;
    for (const auto& entry : journal) {
        // The dot keeps `Update` from matching "a.FixedUpdate", which ends in "Update" but not in
        // ".Update".
        if (entry.size() > call.size() && entry.ends_with("." + call)) found.push_back(entry);
    }
    return found;
}

}  // namespace quintile::test
