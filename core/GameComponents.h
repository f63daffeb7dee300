#pragma once

/// Registers the game's components under their class names, so screen templates and scenes can carry
/// them. Safe to call again.
void RegisterGameComponents();
