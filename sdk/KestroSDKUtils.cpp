#include "sdk/KestroSDKUtils.h"

#include "sdk/KestroSDK.h"

namespace KestroNS {

KestroSDKUtils& KestroSDKUtils::GetInstance() {
    // Stateless, so one instance serves every run.
    static KestroSDKUtils sharedInstance;
    return sharedInstance;
}

void KestroSDKUtils::PpClientOpen() {
    KestroSDK::GetInstance().LogEvent("Paypal_client_open");
}

void KestroSDKUtils::PpHomePageImpression() {
    KestroSDK::GetInstance().LogEvent("Paypal_homepage");
}

void KestroSDKUtils::PpRewardPageImpression() {
    KestroSDK::GetInstance().LogEvent("PayPal_impression");
}

void KestroSDKUtils::PpRewardPageRewardBtnClick() {
    KestroSDK::GetInstance().LogEvent("PayPal_click");
}

void KestroSDKUtils::PpRewardPageRewardSuccess() {
    KestroSDK::GetInstance().LogEvent("PayPal_reward_success");
}

}  // namespace KestroNS
