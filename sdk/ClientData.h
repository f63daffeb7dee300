#pragma once

#include <string>

namespace KestroNS {

/// The cached remote switch: the last report, and whether it still waits for a client listener.
struct ClientData {
    bool switchOn = false;
    std::string extraText;
    bool isPending = false;
    bool extraFlag = false;
};

}  // namespace KestroNS
