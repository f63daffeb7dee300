#pragma once

#include "engine/runtime/Fault.h"

namespace engine {

/// A bundle, a resource or a named asset of a bundle is not there.
class MissingAssetFault : public Fault {
public:
    using Fault::Fault;
};

}  // namespace engine
