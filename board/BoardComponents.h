#pragma once

/// Registers the board's components under their class names, with the fields its scene and templates
/// set. Safe to call again.
void RegisterBoardComponents();
