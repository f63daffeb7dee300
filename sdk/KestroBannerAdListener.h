#pragma once

#include <string_view>

namespace KestroNS {

/// Hears banner events; each gets the plugin message's payload.
class KestroBannerAdListener {
public:
    virtual ~KestroBannerAdListener() = default;
    virtual void onBannerShow(std::string_view payload) = 0;
    virtual void onBannerClicked(std::string_view payload) = 0;
    virtual void onBannerClose(std::string_view payload) = 0;
};

}  // namespace KestroNS
