#pragma once

namespace KestroNS {

/// The fixed PayPal funnel events. Each is one plain event straight to the bridge, whatever the
/// remote switch.
class KestroSDKUtils {
public:
    static KestroSDKUtils& GetInstance();

    /// "Paypal_client_open"
    void PpClientOpen();
    /// "Paypal_homepage"
    void PpHomePageImpression();
    /// "PayPal_impression"
    void PpRewardPageImpression();
    /// "PayPal_click"
    void PpRewardPageRewardBtnClick();
    /// "PayPal_reward_success"
    void PpRewardPageRewardSuccess();

private:
    KestroSDKUtils() = default;
};

}  // namespace KestroNS
