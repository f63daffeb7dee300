#pragma once

namespace engine {

/// Registers the engine's interface components under their type names, so templates and scenes can
/// carry them. Safe to call again.
void RegisterBuiltInComponents();

}  // namespace engine
