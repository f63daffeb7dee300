#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure the game expects to happen at run time: it ends the current step, goes to the log, and the
/// program goes on. The engine catches it at every boundary where it calls game code.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object or component was used after it was destroyed, or a checked lookup found nothing.
class MissingReferenceFault : public Fault {
public:
    using Fault::Fault;
};

}  // namespace engine
