#pragma once

/// Registers the shell's screens and components for templates and scenes.
void RegisterShellComponents();
