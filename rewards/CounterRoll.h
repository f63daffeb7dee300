#pragma once

namespace engine {
class Text;
}

/// The counter roll of a balance button: a value tweened from `start` to `end` in 1 s with the default
/// ease, written into `label` on every step; the main record is saved when it completes. `plain` writes
/// the bare value in "0" (gold); otherwise the money symbol precedes it, in "0.00" when `decimals` is
/// set and in "0" when not. Once the label is gone the roll writes nothing.
namespace CounterRoll {

void Roll(engine::Text& label, float start, float end, bool plain, bool decimals);

}  // namespace CounterRoll
