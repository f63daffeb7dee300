#pragma once

/// Registers the SDK layer's template components (`SwitchListener`). Safe to call again.
void RegisterSdkComponents();
