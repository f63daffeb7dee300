#pragma once

#include <string>

/// Where the installed package keeps its assets; the bundles lie in its folder "Android".
class GamePath {
public:
    /// The asset root, set when first read.
    static const std::string& rootPath();
};
