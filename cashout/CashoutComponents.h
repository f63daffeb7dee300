#pragma once

/// Registers the cash-out screens and the ticker for templates, with every field a template may set.
void RegisterCashoutComponents();
