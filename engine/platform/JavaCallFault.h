#pragma once

#include "engine/runtime/Fault.h"

namespace engine {

/// A static call through the Java bridge failed: the class or method is not there, or it failed.
class JavaCallFault : public Fault {
public:
    using Fault::Fault;
};

}  // namespace engine
