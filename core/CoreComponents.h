#pragma once

/// Registers the framework components (`Com_Hint`, `PoolObjs`, `MonoStub`) for templates. Safe to call again.
void RegisterCoreComponents();
