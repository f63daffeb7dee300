#pragma once

namespace KestroNS {

/// The plugin's init succeeded; it carries nothing.
struct InitSuccessResult {};

}  // namespace KestroNS
