#pragma once

#include <string_view>

namespace KestroNS {

/// Hears interstitial events; each gets the plugin message's payload.
class KestroInterstitialAdListener {
public:
    virtual ~KestroInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(std::string_view payload) = 0;
    virtual void onInterstitialAdClicked(std::string_view payload) = 0;
    virtual void onInterstitialAdClose(std::string_view payload) = 0;
};

}  // namespace KestroNS
