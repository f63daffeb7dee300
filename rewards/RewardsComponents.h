#pragma once

/// Registers the reward screens' components under their class names, with every field their templates
/// set. Safe to call again.
void RegisterRewardsComponents();
