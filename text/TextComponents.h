#pragma once

/// Registers the text label `TextPlus` (with its five settings classes) and the two localisation
/// components for templates. Safe to call again.
void RegisterTextComponents();
