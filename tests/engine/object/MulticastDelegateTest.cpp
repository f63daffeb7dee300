#include "engine/object/Delegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

/// A listener that writes who was called, and through which member, into a shared log.
struct Listener {
    int id = 0;
    std::vector<int>* log = nullptr;
    void First() { log->push_back(2 * id); }
    void Second() { log->push_back(2 * id + 1); }
};

using Key = std::pair<int, int>;  // listener, member

engine::Delegate<> DelegateOf(std::vector<Listener>& listeners, Key key) {
    Listener* listener = &listeners[static_cast<std::size_t>(key.first)];
    return key.second == 0 ? engine::Delegate<>(listener, &Listener::First)
                           : engine::Delegate<>(listener, &Listener::Second);
}

// The list against a plain vector doing the same: adds append, a removal takes out the last equal
// entry, a call runs the rest in order. Growing and shrinking phases walk the index through its
// rebuilds, removals at both ends and in the middle, and duplicates.
TEST(MulticastDelegateTest, AddsRemovalsAndCallsMatchAPlainListInEveryOrder) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::vector<int> log;
        std::vector<Listener> listeners(600);
        for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i] = {static_cast<int>(i), &log};
        engine::MulticastDelegate<> list;
        std::vector<Key> reference;
        const auto anyKey = [&] {
            return Key{static_cast<int>(random() % listeners.size()), static_cast<int>(random() % 2)};
        };
        for (int step = 0; step < 30000; ++step) {
            const bool growing = (step / 5000) % 2 == 0;
            const auto roll = static_cast<unsigned>(random() % 100);
            if (roll < (growing ? 60u : 30u)) {
                const Key key = anyKey();
                list.Add(DelegateOf(listeners, key));
                reference.push_back(key);
            } else if (roll < 98) {
                // Mostly keys that are there: the newest, the oldest or one in between.
                Key key = anyKey();
                if (!reference.empty() && roll % 4 != 0) {
                    const std::size_t pick = roll % 3 == 0   ? reference.size() - 1
                                             : roll % 3 == 1 ? 0
                                                             : random() % reference.size();
                    key = reference[pick];
                }
                list.Remove(DelegateOf(listeners, key));
                const auto last = std::find(reference.rbegin(), reference.rend(), key);
                if (last != reference.rend()) reference.erase(std::next(last).base());
            } else {
                log.clear();
                list.Invoke();
                std::vector<int> expected;
                for (const Key& key : reference) expected.push_back(2 * key.first + key.second);
                ASSERT_EQ(log, expected) << "step " << step;
            }
            ASSERT_EQ(list.Count(), reference.size()) << "step " << step;
        }
    }
}

}  // namespace
