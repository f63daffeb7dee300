#pragma once

namespace gallery {

/// Registers the engine's and every game subsystem's components for templates: the game's own set and,
/// for each subsystem folder that has one, its `Register<Folder>Components` from
/// `<folder>/<Folder>Components.h`.
void RegisterAllComponents();

}  // namespace gallery
