#pragma once

namespace KestroNS {

/// Hears the plugin's remote switch.
class KestroClientListener {
public:
    virtual ~KestroClientListener() = default;
    virtual void onStuffTurnChanged(bool on) = 0;
};

}  // namespace KestroNS
