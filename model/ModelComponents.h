#pragma once

/// Registers the model's template components (`Binding`). Safe to call again.
void RegisterModelComponents();
