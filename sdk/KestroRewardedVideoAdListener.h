#pragma once

#include <string_view>

namespace KestroNS {

/// Hears rewarded-video events; each gets the plugin message's payload.
class KestroRewardedVideoAdListener {
public:
    virtual ~KestroRewardedVideoAdListener() = default;
    virtual void onRewardedVideoAdPlayStart(std::string_view payload) = 0;
    virtual void onRewardedVideoAdClosed(std::string_view payload) = 0;
    virtual void onRewardedVideoAdPlayClicked(std::string_view payload) = 0;
    virtual void onReward(std::string_view payload) = 0;
};

}  // namespace KestroNS
